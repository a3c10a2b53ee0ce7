#include "durability/EveryWindow.h"

namespace ombrivel {
namespace {

class AccessKeysTest : public EveryWindowTest
{
};

// Every dialog that a menu item opens, on each of its pages: the access key underlined in a caption gives the
// keyboard to the control beside it, also where that control is made of several boxes.
TEST_F(AccessKeysTest, EveryCaptionsAccessKeyReachesItsControlInEveryDialog)
{
    fillShop();
    ASSERT_TRUE(start());
    tryingAccessKeys = true;
    useEveryWindow();
}

} // namespace
} // namespace ombrivel

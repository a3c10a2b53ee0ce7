#include "employees/PictureFile.h"

#include "core/DataFile.h"
#include "platform/Folders.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace ombrivel {
namespace {

TEST(PictureFileTest, AFileWhoseFolderHasGoneIsLookedForBesideTheProgram)
{
    const QString besideProgram = GetSpecialFolder(SpecialFolder::Program) + templateFileName;
    EXPECT_EQ(locatePicture("/gone/" + templateFileName), besideProgram);
    EXPECT_EQ(locatePicture("C:\\gone\\" + templateFileName), besideProgram);
    EXPECT_EQ(locatePicture("/gone/nobody.png"), "");
    EXPECT_EQ(locatePicture(""), "");
}

} // namespace
} // namespace ombrivel

#pragma once

#include "durability/SampleShop.h"
#include "support/Account.h"

#include <gtest/gtest.h>

namespace ombrivel {

/// A test's name for the bulk command that it is given.
std::string commandTestName(const testing::TestParamInfo<const char *> &info);

/// A fresh account whose data folder holds the sample shop.
class ShopTest : public testing::Test
{
protected:
    explicit ShopTest(int days);

    /// The same data in another folder of the account, with nothing open on it.
    QString copyOfData(const QString &name);

    Account account;
    AgreeingPrompter prompter;
    Context context{prompter};
};

} // namespace ombrivel

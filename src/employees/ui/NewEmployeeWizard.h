#pragma once

#include "widgets/Dialog.h"

namespace ombrivel {

class EmployeePages;

/// `EditStaffnew`: adds new employees, one after another if wished.
class NewEmployeeWizard : public Dialog
{
public:
    explicit NewEmployeeWizard(Frame &frame);

protected:
    bool load() override;
    void unload() override;

private:
    bool ResetNewEmployee();
    bool save();
    void refreshOtherWindows();
    void saveAndClose(const QString &failureText);
    void saveAndGoOn();
    void offerToSaveAndClose();

    EmployeePages *m_pages;
};

} // namespace ombrivel

#pragma once

#include "setup/ui/ItemDialog.h"

#include <QColor>

class QFrame;
class QLineEdit;

namespace ombrivel {

class AmountBox;

/// `positionadd` and `positionedit`.
class PositionDialog : public ItemDialog
{
public:
    PositionDialog(Frame &frame, const OldName &gs_EditPositionTitle);

protected:
    bool load() override;
    SaveOutcome save() override;

private:
    void selectColor();
    void showColor(StoredColor color);

    QLineEdit *m_title;
    AmountBox *m_baserate;
    QLineEdit *m_description;
    QFrame *m_swatch;
    StoredColor m_color;
    QColor m_lastChosen = Qt::black;
};

} // namespace ombrivel

#pragma once

#include "support/DataTest.h"
#include "support/Input.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QVBoxLayout>

namespace ombrivel {

/// Controls in a bare window that has the keyboard.
class ControlTest : public DataTest
{
protected:
    ControlTest()
    {
        window.setLayout(new QVBoxLayout);
        window.layout()->addWidget(m_elsewhere);
        window.show();
        activate(&window);
    }

    template <typename Control>
    Control *shown(Control *control)
    {
        window.layout()->addWidget(control);
        control->show();
        window.adjustSize();
        QApplication::processEvents();
        return control;
    }

    void moveFocusAway() { m_elsewhere->setFocus(); }

    /// Replaces the text as the box's menu does, without a key.
    static void paste(QLineEdit *box, const QString &text)
    {
        QApplication::clipboard()->setText(text);
        box->selectAll();
        box->paste();
    }

    QWidget window;

private:
    QLineEdit *m_elsewhere = new QLineEdit;
};

} // namespace ombrivel

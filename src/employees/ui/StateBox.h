#pragma once

#include <QComboBox>

namespace ombrivel {

/// Offers the postal codes of the United States and completes them as they are typed. It takes any other
/// text too.
class StateBox : public QComboBox
{
public:
    explicit StateBox(QWidget *parent = nullptr);

    void setState(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool complete(const QString &typed);
};

} // namespace ombrivel

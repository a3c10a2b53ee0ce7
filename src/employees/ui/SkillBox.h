#pragma once

#include <QWidget>

#include <optional>

class QLineEdit;
class QSlider;

namespace ombrivel {

/// A box for a skill level, and a slider from 1 to 10 that follows it as far as it reaches.
class SkillBox : public QWidget
{
    Q_OBJECT

public:
    /// `scale` is a caption to stand under the slider.
    explicit SkillBox(const QString &boxName, QLayout *scale = nullptr);

    /// Nothing while the box is empty.
    std::optional<int> level() const;
    void setLevel(std::optional<int> level);

signals:
    void changed();

private:
    void followBox();

    QLineEdit *m_box;
    QSlider *m_slider;
};

} // namespace ombrivel

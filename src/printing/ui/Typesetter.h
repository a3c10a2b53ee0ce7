#pragma once

#include "printing/Document.h"

#include <QFont>
#include <QFontMetricsF>
#include <QStringList>

namespace ombrivel {

/// The font in which a text is measured and drawn: the typesetter's own, or one that joins the letters of a
/// script that cannot do without it.
QFont fontFor(const QFont &font, QStringView text);

/// The face, weight and slant of a report font, at its size in points.
QFont toFont(const ReportFont &font);
/// A size between two points is rounded to the even one.
ReportFont toReportFont(const QFont &font);

/// Measures and wraps text in twips, with the same result on every screen. A font is known by its number.
class Typesetter
{
public:
    int fontNumber(const ReportFont &font);
    /// By their numbers. One of their pixels is a twip.
    std::vector<QFont> fonts() const;

    Twips lineHeight(int font) const { return m_faces[font].lineHeight; }
    Twips ascent(int font) const { return m_faces[font].ascent; }
    Twips widthOfLine(int font, const QString &line);
    /// That of the text's longest line.
    Twips widthOfText(int font, const QString &text);

    /// The text's lines, broken between words where they are too wide, and within a word that is too wide
    /// alone: after a hyphen or an "@" if it has one.
    QStringList wrap(int font, const QString &text, Twips width);

private:
    struct Face
    {
        ReportFont description;
        QFont font;
        QFontMetricsF metrics;
        Twips lineHeight;
        Twips ascent;
        std::vector<double> advances; ///< Of the Latin characters, each found when it is first needed.
    };

    qsizetype lengthThatFits(int font, const QString &line, Twips width, QStringView breakAfter);
    void breakLine(int font, QString line, Twips width, QStringList &lines);
    void breakWord(int font, const QString &word, Twips width, QStringList &lines) const;

    std::vector<Face> m_faces;
};

} // namespace ombrivel

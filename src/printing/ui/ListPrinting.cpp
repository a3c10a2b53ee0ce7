#include "printing/ui/ListPrinting.h"

#include "core/Placement.h"
#include "printing/ui/ListPreview.h"
#include "printing/ui/Output.h"

#include <QHeaderView>
#include <QTableView>

namespace ombrivel {

namespace {

/// The sections that are shown, in the order in which they are.
std::vector<int> shownSections(const QHeaderView &header)
{
    std::vector<int> sections;
    for (int place = 0; place < header.count(); ++place) {
        if (const int section = header.logicalIndex(place); !header.isSectionHidden(section))
            sections.push_back(section);
    }
    return sections;
}

Align alignmentOf(const QAbstractItemModel &model, int column)
{
    const QVariant stated = model.index(0, column).data(Qt::TextAlignmentRole);
    const Qt::Alignment alignment = stated.metaType() == QMetaType::fromType<Qt::Alignment>()
                                        ? stated.value<Qt::Alignment>()
                                        : Qt::Alignment::fromInt(stated.toInt());
    if (alignment.testFlag(Qt::AlignRight))
        return Align::Right;
    return alignment.testFlag(Qt::AlignHCenter) ? Align::Centre : Align::Left;
}

} // namespace

PrintedList GridToPrintBuffer(const QTableView &view, const QString &title)
{
    PrintedList list{title};
    const QAbstractItemModel &model = *view.model();
    const std::vector<int> columns = shownSections(*view.horizontalHeader());

    QStringList &headings = list.ga_PrintCells.emplace_back();
    for (const int column : columns) {
        headings.append(model.headerData(column, Qt::Horizontal).toString());
        list.ga_PrintColWidths.push_back(view.columnWidth(column) * twipsPerPixel);
        list.ga_PrintColAlign.push_back(alignmentOf(model, column));
    }
    for (const int row : shownSections(*view.verticalHeader())) {
        QStringList &texts = list.ga_PrintCells.emplace_back();
        for (const int column : columns)
            texts.append(model.index(row, column).data().toString());
    }
    return list;
}

void printList(Frame &frame, const QTableView &view, const QString &title, const PrintTarget &target)
{
    printList(frame, GridToPrintBuffer(view, title), target);
}

void previewList(Frame &frame, const QTableView &view, const QString &title)
{
    previewList(frame, GridToPrintBuffer(view, title));
}

void printList(Frame &frame, const PrintedList &list, const PrintTarget &target)
{
    PrintOrPdf(frame, PrintBuffer(frame.context(), list), target);
}

void previewList(Frame &frame, PrintedList list)
{
    if (auto *preview = dynamic_cast<ListPreview *>(frame.showChild(Form::printlist)))
        preview->PrintPreviewBBlist(std::move(list));
}

} // namespace ombrivel

#include "Bench.h"
#include "Program.h"
#include "printing/PrintBuffer.h"
#include "printing/ui/DocumentView.h"
#include "printing/ui/PageLayout.h"

namespace ombrivel {

namespace {

constexpr int pagesTurned = 20;

/// Every tenth row has a note that wraps.
Document listDocument(const Context &context, int rowCount)
{
    PrintedList list{"Entries", {{"Name", "Position", "Shift", "Start Time", "End Time", "Section", "Note"}}};
    for (int row = 0; row < rowCount; ++row) {
        list.ga_PrintCells.push_back({QString("Employee %1, Ann").arg(10000 + row), "Server", "Evening",
                                      "4:00pm", "11:30pm", "Terrace",
                                      QString("Brings the keys. ").repeated(row % 10 == 0 ? 8 : 0)});
    }
    return PrintBuffer(context, list);
}

/// Turns between a page and the next one, and back.
std::function<void()> paging(DocumentView &view, int page)
{
    return [&view, page] {
        for (int turn = 0; turn < pagesTurned; ++turn) {
            view.showPage(page + turn % 2);
            paint();
        }
    };
}

void printing(Bench &bench)
{
    const Program program(DataSet::Short);
    const Document half = listDocument(program.context, 10000);
    const Document whole = listDocument(program.context, 20000);
    const auto [floor, laidOut] = measureInTurns(
        nullptr, [&] { layOut(half); }, [&] { layOut(whole); }, {.count = 9});
    bench.report("Lay out 20,000 rows (floor: 10,000)", laidOut, {.ratio = 2.3, .aimMilliseconds = 1000},
                 floor);

    DocumentView view;
    view.resize(1000, 800);
    view.setDocument(whole);
    view.show();
    const auto [atStart, further] = measureInTurns(nullptr, paging(view, 0), paging(view, 399));
    bench.report("20 turns at page 400 (floor: page 1)", further, {.ratio = 1.3}, atStart);
}

const BenchGroup group("printing", printing);

} // namespace

} // namespace ombrivel

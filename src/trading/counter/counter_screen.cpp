#include "trading/counter/counter_screen.h"

#include "common/form/keys/controls.h"
#include "common/grid/cellreader.h"
#include "common/grid/gridpicksearch.h"
#include "common/grid/picklist.h"
#include "core/numtext.h"
#include "platform/forms/events.h"
#include "platform/forms/wholefigure.h"
#include "trading/bill_grid.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QListWidget>
#include <memory>

namespace counterscreen {

QLabel* savesAtVatNote(QWidget* parent, const QRect& twips)
{
    return controls::label(parent, "LabelSaves", QStringLiteral("ENTER IN VAT % SAVES THE BILL"), twips,
                           controls::sansSerif(8.25, true));
}

QDate dateOf(const QString& text)
{
    const QString t = text.trimmed();
    // Eight digits are the day, the month and the year typed without their dashes.
    static const QRegularExpression digitsOnly(QStringLiteral("^[0-9]{8}$"));
    if (digitsOnly.match(t).hasMatch())
        return QDate::fromString(t, QStringLiteral("ddMMyyyy"));
    const QDate d = QDate::fromString(t, DateForm);
    // Read by position only a text of a date's length: "28-12-20267" is no date, not the
    // 28th of December 2026 with a key dropped.
    return d.isValid() || t.size() != DateForm.size() ? d : numtext::fromBoxText(t);
}

void rewritesDate(QLineEdit* box)
{
    // The box takes the keys of a date only: its digits, with or without a dash or a
    // slash after the day and the month, and nothing past the year ("31-12-2026T2"
    // keeps "31-12-2026").
    static const QRegularExpression dateKeys(
        QStringLiteral("[0-9]{0,8}|[0-9]{1,2}[-/]([0-9]{0,2}|[0-9]{1,2}[-/][0-9]{0,4})"));
    box->setValidator(new QRegularExpressionValidator(dateKeys, box));
    events::onLostFocus(box, [box] {
        const QDate d = dateOf(box->text());
        if (d.isValid())
            box->setText(d.toString(DateForm));
    });
}

EntryGrid* itemGrid(QWidget* parent, const ItemGrid& setup, QListWidget* list,
                    const GridPickSearch::Options& searchOptions, GridPickSearch** search)
{
    EntryGrid::Options o = setup.options;
    // The hooks reach the grid through a box filled once it is made.
    const auto self = std::make_shared<EntryGrid*>(nullptr);
    // A number cell reads its typed text whole ("1,250"), without a sign, or refuses it;
    // the quantity is never 0. A quantity or rate whose line would be past the largest
    // amount a line holds is refused there too. A refused cell keeps what it held, so
    // the line's amount still agrees with it.
    const auto number = [&setup, self](int column, bool recomputes) {
        EntryGrid::Column c{.title = setup.titles.value(column),
                            .kind = EntryGrid::Kind::Number,
                            .widthTwips = setup.widths.value(column),
                            .committed = [setup, recomputes, column](int row) {
                                return recomputes ? setup.quantityEntered(row, column) : true;
                            }};
        const cellreader::Typed how = column == TAX   ? cellreader::Typed::Percent
                                      : column == QTY ? cellreader::Typed::Quantity
                                                      : cellreader::Typed::Unsigned;
        cellreader::readsTyped(c, how);
        if (recomputes)
            billgrid::refusesLinePastLimit(c, self.get(), column, QTY, RATE, how);
        return c;
    };
    o.editorEnter = [self, list, setup](int, int column) {
        if (column != ITEM)
            return false;
        const QListWidgetItem* entry = list->isVisible() ? list->currentItem() : nullptr;
        setup.take(entry ? entry->text() : (*self)->editor()->text());
        return true;
    };
    // The item list open on a description (Enter on an empty line opens it): Esc closes
    // it and leaves the line as it was (the grid's F2 acts from it too, as in every
    // name cell's search). The keyboard alone leaves the list without taking an item.
    const auto leaveList = [self, search] {
        (*search)->hide();
        (*self)->closeEditor();
        (*self)->setFocus(Qt::OtherFocusReason);
    };
    o.editorEscape = [leaveList](int, int column) {
        if (column != ITEM)
            return false;
        leaveList();
        return true;
    };
    o.editorKey = [search](QKeyEvent* e, int, int column) { return column == ITEM && (*search)->editorKey(e); };
    EntryGrid* grid = new EntryGrid(parent,
                         {{.title = setup.titles.value(ITEM),
                           .widthTwips = setup.widths.value(ITEM),
                           .gridEnter = [self, search, below = setup.enterBelowEmpty](int row) {
                               EntryGrid* g = *self;
                               if (below && row >= 1 && g->text(row, ITEM).isEmpty() && g->text(row - 1, ITEM).isEmpty()) {
                                   below(row);
                                   return true;
                               }
                               return !g->ROWCH(row, ITEM) || (*search)->openOnEmpty(row, ITEM);
                           },
                           .typing = [self, search](int row, const QString& text) {
                               EntryGrid* g = *self;
                               if (!g->ROWCH(row, ITEM))
                                   return false;
                               if (text == QLatin1String("\b")) {
                                   (*search)->shorten();
                                   return false;
                               }
                               g->openEditor(QString());
                               (*search)->start(QString());
                               (*search)->searchFirst(text, PickMatch::Prefix);
                               return false;
                           }},
                          number(QTY, true), number(RATE, true), number(AMOUNT, false), number(TAX, false)},
                         o);
    *self = grid;
    grid->setObjectName(QStringLiteral("MF2"));
    grid->editor()->setObjectName(QStringLiteral("Text2"));
    list->raise();
    *search = new GridPickSearch(grid, list, searchOptions);
    events::onEnter(list, [grid, list, setup] {
        const QListWidgetItem* entry = list->currentItem();
        setup.take(entry ? entry->text() : QString());
        grid->setFocus(Qt::OtherFocusReason);
    });
    events::onEscape(list, leaveList);
    return grid;
}

PickList* partyPick(QLineEdit* box, QListWidget* list, std::function<void()> take, PickList::EmptyEnter emptyEnter)
{
    const auto pick = std::make_shared<PickList*>(nullptr);
    *pick = new PickList(box, list,
                         {.emptyEnter = emptyEnter,
                          .changed = {},
                          .typesFreely = {},
                          .enter = take,
                          .take = [pick, list, take] {
                              const QListWidgetItem* entry = list->currentItem();
                              (*pick)->setText(entry ? entry->text() : QString());
                              take();
                          },
                          .escape = {},
                          .notFound = QStringLiteral("ACCOUNT NOT FOUND")});
    return *pick;
}

namespace {

// A figure as its column's reader reads it: a value not above 0 counts 0.
double aboveZero(const cellreader::Reading& r) { return *r.figure() > 0 ? *r.figure() : 0; }

} // namespace

Result<double> cellFigure(const EntryGrid* grid, int row, int column)
{
    const cellreader::Reading r = cellreader::cellReading(grid, row, column);
    if (!r.ok())
        return Result<double>::refusal(QStringLiteral("LINE %1: %2").arg(row + 1).arg(r.refusal));
    return aboveZero(r);
}

Result<money::Paise> cellMoney(const EntryGrid* grid, int row, int column)
{
    const Result<double> figure = cellFigure(grid, row, column);
    if (!figure)
        return figure.status();
    return money::Paise::fromRupees(*figure);
}

Result<QList<trading::older::GridLine>> gridLines(const EntryGrid* grid)
{
    QList<trading::older::GridLine> rows;
    for (int row = 0; row < grid->rows().size(); ++row) {
        const Result<double> qty = cellFigure(grid, row, QTY);
        const Result<money::Paise> rate = cellMoney(grid, row, RATE);
        const Result<money::Paise> amount = cellMoney(grid, row, AMOUNT);
        const Result<double> tax = cellFigure(grid, row, TAX);
        for (const Status& s : {qty.status(), rate.status(), amount.status(), tax.status()})
            if (!s)
                return s;
        rows << trading::older::GridLine{cellreader::cellText(grid, row, ITEM), *qty, *rate, *amount, *tax};
    }
    return rows;
}

void showFooter(const FooterLabels& at, const trading::older::Figures& figures)
{
    const trading::older::Footer& footer = figures.footer;
    // A percent not above 0 shows as 0; a text the reader refuses stays for the
    // refusal at the save, never replaced without a word.
    if (at.disc && footer.discountPercent <= 0 && at.disc->text() != QLatin1String("0")
        && cellreader::read(at.disc->text(), QString(), cellreader::Typed::Percent).ok())
        at.disc->setText(QStringLiteral("0"));
    wholefigure::money(at.total, figures.totals.total);
    wholefigure::money(at.discAmount, footer.discount);
    wholefigure::money(at.vatAmount, footer.vat);
    wholefigure::money(at.net, footer.net);
    if (at.rounding)
        wholefigure::money(at.rounding, footer.rounding);
}

Result<trading::older::Percents> percentsOf(const QLineEdit* disc, const QLineEdit* vat)
{
    const cellreader::Reading discount = cellreader::boxReading(disc);
    const cellreader::Reading tax = cellreader::boxReading(vat);
    for (const cellreader::Reading* r : {&discount, &tax})
        if (!r->ok())
            return Result<trading::older::Percents>::refusal(r->refusal);
    return trading::older::Percents{aboveZero(discount), aboveZero(tax)};
}

} // namespace counterscreen

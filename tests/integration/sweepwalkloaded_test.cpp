// On the stocked year, whose every master holds entries: every pick list of every form the
// harness opens is tried by Enter and Esc, in its boxes and its grids' name columns, on
// the new document and on a loaded one after its lines; and every document form loads its
// stored document, is walked by Enter from its number box to its save, saved, and writes
// the same rows, its money figures never changing on the way.
#include "common/document/documentscreen.h"
#include "common/grid/cellreader.h"
#include "common/grid/entrygrid.h"
#include "common/grid/gridpicksearch.h"
#include "common/grid/picklist.h"
#include "db/database.h"
#include "db/tx.h"
#include "formdriver.h"
#include "hospital/opd/opd_load.h"
#include "hospital/opd/opd_save.h"
#include "common/firm/appstate.h"
#include "masters/hospital/doctor_store.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/wholefigure.h"
#include "program.h"
#include "stocked.h"
#include "sweepwalk.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QListWidget>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <memory>
#include <vector>
#include <gtest/gtest.h>

using namespace sweepwalk;

namespace sweepwalkloaded_test {

// Opens one form as its opener does.
struct Opener : SweepWalk
{
    explicit Opener(const QString& f) : name(f) {}
    QString form() const override { return name; }
    using SweepWalk::open;
    QString name;
};

Form* openedOnStocked(Stocked& s, const QString& name)
{
    Opener opener(name);
    opener.open(s.p);
    settle();
    Form* f = forms().loaded(name);
    if (!f || !f->isVisible())
        return nullptr;
    if (f->subWindow() || f->isWindow())
        Program::activate(f->subWindow() ? static_cast<QWidget*>(s.mm) : f);
    settle();
    return f;
}

// The form opened on the stocked year for a walk whose every question but the save's is
// answered No; none where the year has no main window or the form does not open.
Form* openedForTheWalk(Stocked& s, const QString& name)
{
    if (!s.mm)
        return nullptr;
    settle();
    s.p.env.msgs.questionsAnswerNo = true;
    return openedOnStocked(s, name);
}

DocumentFlow* flowOf(Form* f)
{
    for (QObject* o : f->findChildren<QObject*>())
        if (auto* flow = dynamic_cast<DocumentFlow*>(o))
            return flow;
    return nullptr;
}

// The stored document brought onto the form by its number box, reached as the clerk
// reaches it, its text selected and the number typed over it, Enter.
bool loadByNumber(Form* f, const char* number)
{
    DocumentFlow* flow = flowOf(f);
    auto* box = flow ? qobject_cast<QLineEdit*>(flow->parent()) : nullptr;
    if (!box || !reachNumberBox(box))
        return false;
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    typeIntoFocus(QLatin1String(number));
    pressEnter(box);
    settle();
    return flow->shown().isLoaded() && flow->shown().names(QLatin1String(number));
}

// Every money figure the form shows: its marked labels and boxes, and its grids' money
// cells, by name.
QStringList moneyShown(const Form* f)
{
    QStringList out;
    for (const QWidget* w : f->findChildren<QWidget*>()) {
        if (!wholefigure::holdsMoney(w) || !w->isVisibleTo(f))
            continue;
        if (const auto* l = qobject_cast<const QLabel*>(w))
            out << w->objectName() + QLatin1Char('=') + l->text();
        else if (const auto* b = qobject_cast<const QLineEdit*>(w))
            out << w->objectName() + QLatin1Char('=') + b->text();
    }
    for (const EntryGrid* g : f->findChildren<EntryGrid*>())
        for (const int c : wholefigure::moneyColumns(g))
            for (int r = 0; r < g->rowCount(); ++r)
                out << QStringLiteral("%1[%2,%3]=%4").arg(g->objectName()).arg(r).arg(c).arg(g->text(r, c));
    return out;
}

// A pick box whose empty Enter takes its list's first entry, as its screen is specified:
// the form, the box, the reason.
struct Known
{
    const char* form;
    const char* box;
    const char* reason;
};
const Known takesAtOnce[] = {
    {"FRMNKOT", "TXT_DR",
     "the IPD bill's visit doctor: Enter on the empty box takes the first doctor with his fee, as its screen is "
     "specified; the visit is added only by its own Add"},
    {"FRMBILL", "TXT_SALES_PER", "the lab bill's referrer: Enter on the empty box sets \" SELF\", which names no doctor"},
};
// Pick boxes whose Esc over their open list is their own, as their screen is specified:
// none, one Esc over any list closes it alone.
const std::vector<Known> escapeTakesShown{};

bool listed(const Known* begin, const Known* end, const QString& form, const QString& box)
{
    return std::any_of(begin, end, [&](const Known& k) { return form == QLatin1String(k.form) && box == QLatin1String(k.box); });
}

// Whether the clerk sees the widget: shown, and not under a panel laid over it.
bool inSight(QWidget* w)
{
    if (!w->isVisible() || w->visibleRegion().isEmpty())
        return false;
    QWidget* window = w->window();
    QWidget* at = window->childAt(w->mapTo(window, w->rect().center()));
    return at == w || w->isAncestorOf(at);
}

// Esc over the list now in sight closes the list alone: the form stays, nothing is said,
// and the keyboard is where `keys` says. Returns what went wrong, if anything.
QStringList escapeClosesTheListAlone(Program& p, const QString& form, QListWidget* list, const QString& where,
                                     const std::function<bool()>& keysBack)
{
    QStringList open;
    if (!list->isVisible() || !QApplication::focusWidget())
        return open;
    p.env.msgs.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    if (!forms().isLoaded(form))
        open << QStringLiteral("Esc over %1's open list closed the screen").arg(where);
    else if (list->isVisible())
        open << QStringLiteral("Esc over %1's open list left it in sight").arg(where);
    else if (!keysBack())
        open << QStringLiteral("after Esc closed %1's list the keys are in %2")
                    .arg(where, QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("nothing"));
    if (!p.env.msgs.texts().isEmpty())
        open << QStringLiteral("Esc over %1's open list said: %2").arg(where, p.env.msgs.texts().join(QStringLiteral(" | ")));
    return open;
}

// The first letter of the list's first entry that names something; empty for a list of
// none.
QString firstLetter(const QListWidget* list)
{
    for (int i = 0; i < list->count(); ++i)
        if (const QString t = list->item(i)->text().trimmed(); !t.isEmpty() && t.at(0).isLetterOrNumber())
            return t.left(1);
    return {};
}

// Each empty pick box in sight: clicked, Enter once. It takes no entry the clerk was not
// shown; Esc over a list then shown closes the list alone. With `emptied`, each pick box
// in sight that holds a text instead, emptied first by Backspace from its end, as the
// clerk empties a box to pick again. Returns the boxes tried.
// Every cell text of the form's grids and lists but `besides`: where a pick box hands its
// entry on (a line's item) and empties itself, the entry shows there.
QStringList cellTexts(const Form* f, const QAbstractItemView* besides)
{
    QStringList texts;
    for (const QAbstractItemView* view : f->findChildren<QAbstractItemView*>()) {
        const QAbstractItemModel* m = view->model();
        if (view == besides || !m)
            continue;
        for (int r = 0; r < m->rowCount(); ++r)
            for (int c = 0; c < m->columnCount(); ++c)
                texts << m->index(r, c).data().toString().trimmed();
    }
    return texts;
}

QStringList tryPickBoxes(Program& p, Form* f, const QString& form, QStringList& open, bool emptied = false)
{
    QStringList tried;
    QList<QPointer<QObject>> picks;
    for (QObject* o : f->findChildren<QObject*>())
        if (dynamic_cast<PickList*>(o))
            picks << o;
    const QPointer<Form> shown = f;
    for (const QPointer<QObject>& o : picks) {
        if (!shown || !o || !forms().isLoaded(form))
            break;
        auto* pick = dynamic_cast<PickList*>(o.data());
        QLineEdit* box = pick->box();
        if (!box || Form::of(box) != f || !inSight(box) || !box->isEnabled() || box->isReadOnly()
            || box->text().trimmed().isEmpty() != !emptied || box->objectName().isEmpty())
            continue;
        QTest::mouseClick(box, Qt::LeftButton);
        settle();
        if (QApplication::focusWidget() != box)
            continue;
        if (emptied) {
            QTest::keyClick(box, Qt::Key_End);
            for (qsizetype left = box->text().size() + 2; left > 0 && !box->text().isEmpty() && box->hasFocus(); --left)
                QTest::keyClick(box, Qt::Key_Backspace);
            settle();
            // A box whose pick keeps the last entry matched is never empty: nothing to try.
            if (!box->text().trimmed().isEmpty() || QApplication::focusWidget() != box)
                continue;
        }
        const QString name = box->objectName() + (emptied ? QStringLiteral("(emptied)") : QString());
        tried << name;
        p.env.msgs.clear();
        const QStringList cellsBefore = cellTexts(f, pick->list());
        pressEnter(box);
        settle();
        if (!forms().isLoaded(form))
            break;
        const QString held = box->text().trimmed();
        const QListWidgetItem* current = pick->list()->currentItem();
        const bool seen = pick->list()->isVisible() && current && current->text().trimmed() == held;
        const bool atOnce = listed(std::begin(takesAtOnce), std::end(takesAtOnce), form, box->objectName());
        if (!held.isEmpty() && !seen && !atOnce)
            open << QStringLiteral("Enter on the empty %1 took \"%2\", an entry the clerk was not shown").arg(name, held);
        // An entry handed on out of the box (into a line) is taken as surely.
        if (held.isEmpty() && !atOnce && shown)
            for (const QString& cell : cellTexts(f, pick->list()))
                if (!cell.isEmpty() && !cellsBefore.contains(cell)
                    && !pick->list()->findItems(cell, Qt::MatchStartsWith).isEmpty()) {
                    open << QStringLiteral("Enter on the empty %1 put \"%2\" into a line, an entry the clerk was not shown")
                                .arg(name, cell);
                    break;
                }
        if (pick->list()->isVisible() && current && current->text().trimmed().isEmpty() && held.isEmpty())
            open << QStringLiteral("Enter on the empty %1 shows its list on a blank entry").arg(name);
        if (listed(escapeTakesShown.data(), escapeTakesShown.data() + escapeTakesShown.size(), form, box->objectName()))
            continue;
        const auto inBox = [box] { return QApplication::focusWidget() == box; };
        open << escapeClosesTheListAlone(p, form, pick->list(), name, inBox);
        if (!forms().isLoaded(form))
            break;
        // A letter typed shows the list over the name being typed: one Esc closes the list
        // alone there too, the typed letter kept for the clerk's next key.
        if (const QString letter = firstLetter(pick->list()); inBox() && box->text().isEmpty() && !letter.isEmpty()) {
            QTest::keyClicks(box, letter);
            settle();
            if (forms().isLoaded(form) && pick->list()->isVisible())
                open << escapeClosesTheListAlone(p, form, pick->list(), name + QStringLiteral(" typed \"") + letter + QLatin1Char('"'),
                                                 inBox);
            if (!forms().isLoaded(form))
                break;
            clearByKeys(box);
            if (pick->list()->isVisible() && QApplication::focusWidget())
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            settle();
        }
    }
    return tried;
}

// Each empty pick box in sight, clicked: Enter shows the list, the next takes the entry
// shown and goes on, and the list goes with the keyboard. Returns the boxes tried.
QStringList tryListLeavesWithTheKeys(Form* f, const QString& form, QStringList& open)
{
    QStringList tried;
    QList<QPointer<QObject>> picks;
    for (QObject* o : f->findChildren<QObject*>())
        if (dynamic_cast<PickList*>(o))
            picks << o;
    for (const QPointer<QObject>& o : picks) {
        if (!o || !forms().isLoaded(form))
            break;
        auto* pick = dynamic_cast<PickList*>(o.data());
        QLineEdit* box = pick->box();
        if (!box || Form::of(box) != f || !inSight(box) || !box->isEnabled() || box->isReadOnly()
            || !box->text().trimmed().isEmpty() || box->objectName().isEmpty())
            continue;
        QTest::mouseClick(box, Qt::LeftButton);
        settle();
        if (QApplication::focusWidget() != box)
            continue;
        tried << box->objectName() + QStringLiteral("(taken)");
        pressEnter(box);
        settle();
        if (forms().isLoaded(form) && QApplication::focusWidget() == box && pick->list()->isVisible())
            pressEnter(box);
        settle();
        if (!forms().isLoaded(form))
            break;
        QWidget* now = QApplication::focusWidget();
        if (pick->list()->isVisible() && now != box && now != pick->list())
            open << QStringLiteral("%1's list stays drawn after the keys left it for %2")
                        .arg(box->objectName(), now ? now->objectName() : QStringLiteral("nothing"));
    }
    return tried;
}

// The pop-up lists the form draws by hand, beside its pick boxes and grid lists: every
// list out of sight as the form stands, that a box in sight shows at the clerk's Down (a
// salutation, a patient type, an age unit). Each box clicked and Down pressed; a list
// then shown opens on no blank entry, and one Esc closes it alone with the keys back in
// the box. Returns the boxes whose Down showed a list.
QStringList tryShownLists(Program& p, Form* f, const QString& form, QStringList& open)
{
    QSet<QListWidget*> picked;
    for (QObject* o : f->findChildren<QObject*>()) {
        if (auto* pick = dynamic_cast<PickList*>(o))
            picked << pick->list();
        else if (auto* search = dynamic_cast<GridPickSearch*>(o))
            picked << search->list();
    }
    QList<QPointer<QListWidget>> lists;
    for (QListWidget* l : f->findChildren<QListWidget*>())
        if (!picked.contains(l) && !l->isVisible() && Form::of(l) == f)
            lists << l;
    QStringList tried;
    if (lists.isEmpty())
        return tried;
    QList<QPointer<QLineEdit>> boxes;
    for (QLineEdit* box : f->findChildren<QLineEdit*>())
        if (Form::of(box) == f && !dynamic_cast<DateBox*>(box) && !box->objectName().isEmpty())
            boxes << box;
    for (const QPointer<QLineEdit>& box : boxes) {
        if (!forms().isLoaded(form))
            break;
        if (!box || !inSight(box) || !box->isEnabled() || box->isReadOnly())
            continue;
        QTest::mouseClick(box, Qt::LeftButton);
        settle();
        if (QApplication::focusWidget() != box)
            continue;
        p.env.msgs.clear();
        QTest::keyClick(box, Qt::Key_Down);
        settle();
        if (!forms().isLoaded(form))
            break;
        for (const QPointer<QListWidget>& list : lists) {
            if (!list || !list->isVisible())
                continue;
            const QString where = QStringLiteral("%1 (Down in %2)").arg(list->objectName(), box->objectName());
            tried << box->objectName();
            if (const QListWidgetItem* current = list->currentItem(); current && current->text().trimmed().isEmpty())
                open << QStringLiteral("%1 shows its list on a blank entry").arg(where);
            const QPointer<QLineEdit> from = box;
            open << escapeClosesTheListAlone(p, form, list, where, [from] { return from && QApplication::focusWidget() == from; });
            break;
        }
    }
    return tried;
}

// The grid list's line tried: the first empty line of its column, where a line may be
// begun. Enter there takes nothing: a line that may stay empty goes on, the list out of
// sight; a line that must hold an entry shows its list with an entry current, Esc closes
// it alone, and Enter in the shown list takes the entry shown. Down on a line that goes
// on shows the list, and Esc closes it alone. Returns whether a line was tried.
bool tryGridPick(Program& p, Form* f, const QString& form, GridPickSearch* search, const QString& when, QStringList& open)
{
    EntryGrid* g = search->grid();
    const int column = search->column();
    if (column < 0 || !inSight(g) || !g->isEnabled())
        return false;
    int row = 0;
    while (row < g->rowCount() && !g->text(row, column).trimmed().isEmpty())
        ++row;
    if (row >= g->rowCount())
        return false;
    const QString where = QStringLiteral("%1 line %2 (%3)").arg(g->objectName()).arg(row + 1).arg(when);
    clickCell(g, row, column);
    settle();
    if (!g->hasFocus() || g->currentRow() != row || g->currentColumn() != column)
        return false;
    p.env.msgs.clear();
    QTest::keyClick(g, Qt::Key_Return);
    settle();
    if (!forms().isLoaded(form))
        return true;
    const QString held = g->text(row, column).trimmed();
    if (!held.isEmpty()) {
        open << QStringLiteral("Enter on the empty %1 took \"%2\" unseen").arg(where, held);
        return true;
    }
    QListWidget* list = search->list();
    const auto onCell = [g, row, column] {
        return (g->hasFocus() || g->isAncestorOf(QApplication::focusWidget())) && g->currentRow() == row
               && g->currentColumn() == column;
    };
    if (search->emptyLineGoesOn(row)) {
        if (list->isVisible())
            open << QStringLiteral("Enter on the empty %1, a line that may stay empty, left its list in sight").arg(where);
        if (onCell())
            open << QStringLiteral("Enter on the empty %1, a line that may stay empty, did not go on").arg(where);
        clickCell(g, row, column);
        QTest::keyClick(g, Qt::Key_Down);
        settle();
        if (!list->isVisible() || !list->currentItem()) {
            if (list->count() > 0)
                open << QStringLiteral("Down on the empty %1 shows no list").arg(where);
            return true;
        }
        open << escapeClosesTheListAlone(p, form, list, where, onCell);
        return true;
    }
    if (!list->isVisible() || !list->currentItem()) {
        if (list->count() > 0)
            open << QStringLiteral("Enter on the empty %1 shows no list with an entry current").arg(where);
        return true;
    }
    open << escapeClosesTheListAlone(p, form, list, where, onCell);
    if (!forms().isLoaded(form) || !onCell())
        return true;
    QTest::keyClick(g, Qt::Key_Return);
    settle();
    if (!list->isVisible() || !list->currentItem())
        return true;
    const QString shown = list->currentItem()->text().trimmed();
    pressEnter();
    settle();
    if (!forms().isLoaded(form))
        return true;
    const QString taken = g->text(row, column).trimmed();
    if (!taken.isEmpty() && taken.compare(shown, Qt::CaseInsensitive) != 0 && !shown.contains(taken, Qt::CaseInsensitive)
        && !taken.contains(shown, Qt::CaseInsensitive))
        open << QStringLiteral("the second Enter on the empty %1 took \"%2\", not the shown \"%3\"").arg(where, taken, shown);
    return true;
}

QStringList tryGridPicks(Program& p, Form* f, const QString& form, const QString& when, QStringList& open)
{
    QStringList tried;
    QList<GridPickSearch*> searches;
    for (QObject* o : f->findChildren<QObject*>())
        if (auto* s = dynamic_cast<GridPickSearch*>(o))
            searches << s;
    for (GridPickSearch* s : searches)
        if (forms().isLoaded(form) && tryGridPick(p, f, form, s, when, open))
            tried << s->grid()->objectName() + QLatin1Char(':') + QString::number(s->column());
    return tried;
}

// The document forms, the number of their stored document, and whether the sweep walks
// it by Enter to its save (else the reason it does not).
struct Walked
{
    const char* form;
    const char* number = "1";
    const char* notWalked = nullptr;
    // Enter walks this form's boxes round: after one round the clerk saves by this button.
    const char* roundSavedBy = nullptr;
    // The state the document is stocked in, for a form stocked with more than one.
    const char* state = nullptr;
};
void PrintTo(const Walked& w, std::ostream* os) { *os << w.form; }
std::string walkedName(const Walked& w) { return w.state ? std::string(w.form) + '_' + w.state : std::string(w.form); }


const Walked Documents[] = {
    {"FRMNKOTO"},
    {"FRMPUR2"},
    {"FRMPRR2"},
    {"FRMSRR2"},
    {"FRMPURN", "2"},
    {"FRMSRRN", "2"},
    {"FRMPRRN", "2"},
    {"fmsale"},
    {"FRMPRRAD"},
    {"r"},
    {"FRMNKOTR", "2"},
    {"FRMNKOTE"},
    {"FRMPAY"},
    {"FRMJVNAD"},
    {"FRMCNAD"},
    {"FRMREC"},
    {"FRMJVADD"},
    {"FRMCNADD"},
    {"FRMKOT", "1", nullptr, "SAVE"},
    {"FRMAC", "1", nullptr, "SAVE"},
    // The further states the year is stocked with (stockedStates()).
    {"FRMNKOTO", "2", nullptr, nullptr, "credit"},
    {"FRMNKOTO", "3", nullptr, nullptr, "bank"},
    {"FRMNKOTR", "3", nullptr, nullptr, "bank"},
    {"FRMPAY", "2", nullptr, nullptr, "lines"},
    {"FRMPUR2", "3", nullptr, nullptr, "credit"},
};

// Every stocked state has its row in Documents.
TEST(WalkLoadedTable, EveryStockedStateIsWalked)
{
    for (const StockedDocument& d : stockedStates()) {
        const bool walked = std::any_of(std::begin(Documents), std::end(Documents), [&](const Walked& w) {
            return std::strcmp(w.form, d.form) == 0 && std::strcmp(w.number, d.number) == 0;
        });
        EXPECT_TRUE(walked) << d.kind << " " << d.number << " (" << d.word << ") has no row in Documents";
    }
}

// A column a walk's save writes otherwise than the stocked year held it, with the reason;
// every other column of every row is compared.
struct WalkRewrites
{
    const char* form;
    const char* table;
    const char* column;
    const char* reason;
};
// None today: every walked form writes back what it loaded.
const std::vector<WalkRewrites> walkRewrites;

// Every row with the columns `walkRewrites` names for the form left out.
QMap<QString, QList<QStringList>> comparedRows(const QMap<QString, QList<QStringList>>& rows, const QString& form)
{
    QMap<QString, QList<QStringList>> out = rows;
    for (const WalkRewrites& r : walkRewrites) {
        if (form != QLatin1String(r.form) || !out.contains(QLatin1String(r.table)))
            continue;
        QList<QStringList>& table = out[QLatin1String(r.table)];
        for (QStringList& row : table)
            row.removeIf([&](const QString& cell) { return cell.startsWith(QLatin1String(r.column) + QLatin1Char('=')); });
        std::sort(table.begin(), table.end());
    }
    return out;
}

class WalkLoaded : public ::testing::TestWithParam<Walked>
{
};

// What one walk by Enter met: the boxes it went through, the first money figure that
// changed on the way, and whether the form's save was reached.
struct Walk
{
    QStringList walked;
    QString changed;
    bool saved = false;
};

// The stored document loaded and walked by Enter from its number box until its save: the
// save's question answered Yes, every other No; a print question after a save that asks
// none is the save's end.
// Where the keyboard stands: the box, and in a grid its cell.
QString standsAt(QWidget* at)
{
    QString where = at->objectName();
    for (QWidget* w = at; w; w = w->parentWidget())
        if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            where += QStringLiteral("@%1,%2").arg(view->currentIndex().row()).arg(view->currentIndex().column());
            break;
        }
    return where;
}

// The keyboard stands on a grid line with nothing in it, after the document's lines.
bool onEmptyLine(QWidget* at)
{
    for (QWidget* w = at; w; w = w->parentWidget())
        if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            const QAbstractItemModel* m = view->model();
            const int row = view->currentIndex().row();
            if (!m || row < 0)
                return false;
            for (int c = 0; c < m->columnCount(); ++c)
                if (!m->index(row, c).data().toString().trimmed().isEmpty())
                    return false;
            return true;
        }
    return false;
}

// The button the clerk saves by, clicked as the clerk clicks it.
bool clickSave(Form* f, const char* caption)
{
    for (QAbstractButton* b : f->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled() && b->text().remove(QLatin1Char('&')) == QLatin1String(caption)) {
            QTest::mouseClick(b, Qt::LeftButton);
            return true;
        }
    return false;
}

Walk walkByEnter(Program& p, Form* f, const QString& form, const char* number, const char* roundSavedBy)
{
    Walk w;
    if (!loadByNumber(f, number)) {
        w.changed = QStringLiteral("its stored document does not load: ") + p.env.msgs.texts().join(QStringLiteral(" | "));
        return w;
    }
    const QStringList figures = moneyShown(f);
    auto* numberBox = qobject_cast<QLineEdit*>(flowOf(f)->parent());
    if (!reachNumberBox(numberBox)) {
        w.changed = QStringLiteral("the number box is out of reach");
        return w;
    }
    p.env.msgs.whileShown = [&](const MessageBoxScript::Shown& m) {
        if (w.saved || (m.buttons != MessageBox::YesNo && m.buttons != MessageBox::YesNoCancel))
            return;
        if (m.text.contains(QLatin1String("SAVE"), Qt::CaseInsensitive)) {
            w.saved = true;
            p.env.msgs.answers.push_front(MessageBox::Yes);
        } else if (m.text.contains(QLatin1String("PRINT"), Qt::CaseInsensitive)) {
            w.saved = true;
        }
    };
    p.env.msgs.clear();
    QStringList stood;
    for (int i = 0; i < 200 && !w.saved && forms().isLoaded(form); ++i) {
        QWidget* at = QApplication::focusWidget();
        if (!at)
            break;
        if (roundSavedBy && (stood.contains(standsAt(at)) || onEmptyLine(at))) {
            // One round walked, or the lines walked to the empty one after them: the clerk
            // saves by the button; a save that asks nothing leaves the screen for a new
            // document.
            w.walked << QLatin1String(roundSavedBy);
            if (!clickSave(f, roundSavedBy)) {
                w.changed = QStringLiteral("no %1 button in sight").arg(QLatin1String(roundSavedBy));
                break;
            }
            settle();
            if (DocumentFlow* flow = flowOf(f); !w.saved && flow && !flow->shown().isLoaded())
                w.saved = true;
            break;
        }
        stood << standsAt(at);
        w.walked << at->objectName();
        pressEnter();
        settle();
        if (w.saved || !forms().isLoaded(form))
            break;
        // A save that asks nothing ends with the document gone from the screen.
        if (DocumentFlow* flow = flowOf(f); flow && !flow->shown().isLoaded() && p.env.msgs.texts().isEmpty()
            && moneyShown(f) != figures) {
            w.saved = true;
            break;
        }
        if (const QStringList now = moneyShown(f); now != figures) {
            QStringList moved;
            for (const QString& t : now)
                if (!figures.contains(t))
                    moved << t;
            w.changed = QStringLiteral("after Enter in %1 the figures show %2").arg(w.walked.last(), moved.join(QLatin1Char(' ')));
            break;
        }
    }
    settle();
    p.env.msgs.whileShown = nullptr;
    return w;
}

// What differs between two readings of every row, table by table, with the rows only one
// side holds.
QString rowsDiffer(const QMap<QString, QList<QStringList>>& before, const QMap<QString, QList<QStringList>>& after)
{
    QStringList differ;
    for (auto t = after.begin(); t != after.end(); ++t)
        if (const QList<QStringList> was = before.value(t.key()); was != t.value()) {
            differ << t.key();
            for (const QStringList& row : was)
                if (!t.value().contains(row))
                    differ << QStringLiteral("  lost: ") + row.join(QLatin1Char(' '));
            for (const QStringList& row : t.value())
                if (!was.contains(row))
                    differ << QStringLiteral("  got: ") + row.join(QLatin1Char(' '));
        }
    for (auto t = before.begin(); t != before.end(); ++t)
        if (!after.contains(t.key()))
            differ << t.key() + QStringLiteral(" gone");
    return differ.join(QLatin1Char('\n'));
}

// The stored document walked by Enter from its number box to its save, twice: on the way
// its money figures never change, and each save writes the rows the stocked year held
// before it, every column (the fixture stores each document as its screen does).
TEST_P(WalkLoaded, EnterFromTheNumberBoxToTheSaveWritesTheSameRows)
{
    const Walked& w = GetParam();
    if (w.notWalked) {
        GTEST_SKIP() << w.notWalked;
    }
    const QString form = QLatin1String(w.form);
    Stocked s;
    Program& p = s.p;
    Form* f = openedForTheWalk(s, form);
    ASSERT_NE(f, nullptr) << "does not open: " << p.env.msgs.texts().join(" | ").toStdString();
    QMap<QString, QList<QStringList>> saved;
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        const QMap<QString, QList<QStringList>> before = everyRow();
        const Walk walk = walkByEnter(p, f, form, w.number, w.roundSavedBy);
        const std::string path = walk.walked.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(walk.changed, QString()) << path;
        ASSERT_TRUE(walk.saved) << "the walk by Enter never reached the save; it went " << path
                                << "; said: " << p.env.msgs.texts().join(" | ").toStdString();
        // Each walk's save writes the rows the stocked year held before it, every column.
        EXPECT_EQ(rowsDiffer(comparedRows(before, form), comparedRows(everyRow(), form)), QString())
            << "walk " << round << "'s save changed rows; it went " << path;
        forms().unload(form);
        settle();
        f = openedOnStocked(s, form);
        ASSERT_NE(f, nullptr) << "does not open again";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDocumentForm, WalkLoaded, ::testing::ValuesIn(Documents),
                         [](const ::testing::TestParamInfo<Walked>& info) { return walkedName(info.param); });

// The OPD bill on credit stands at DR RAO with a consultancy of 300, his doctor written
// as the box writes him ("1 DR RAO"); bill 4 is the same bill with the doctor's name
// alone, as a bill stored with a doctor of no serial holds him. The master now asks 450
// of DR RAO and 500 of DR SEN.
class OpdDoctorFee : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db::Tx tx(db::data());
        ASSERT_TRUE(tx.ok());
        ASSERT_TRUE(masters::saveDoctors(tx, {{QStringLiteral("1"), QStringLiteral("DR RAO"), QStringLiteral("450")},
                                              {QStringLiteral("2"), QStringLiteral("DR SEN"), QStringLiteral("500")}})
                        .ok());
        auto loaded = hospital::loadOpdBill(db::data(), app().YearCode, 2);
        ASSERT_TRUE(loaded && loaded->found());
        hospital::OpdBill b = loaded->bill;
        b.billNo = 4;
        b.doctor = QStringLiteral("DR RAO");
        b.user = QStringLiteral("ADMIN");
        ASSERT_TRUE(hospital::saveOpdBill(tx, app().YearCode, b, {}).ok());
        ASSERT_TRUE(tx.commit().ok());
        f = openedForTheWalk(s, QStringLiteral("FRMNKOTO"));
        ASSERT_NE(f, nullptr);
    }
    QString consultancy() const { return f->findChild<EntryGrid*>(QStringLiteral("MF2"))->text(0, 2); }

    Stocked s;
    Form* f = nullptr;
};

// A bare walk by Enter over the loaded bill keeps its consultancy at what it was billed:
// the save writes the rows the bill held.
TEST_F(OpdDoctorFee, TheLoadedDoctorKeepsTheBilledFee)
{
    for (const char* number : {"2", "4"}) {
        SCOPED_TRACE(number);
        const QMap<QString, QList<QStringList>> before = everyRow();
        const Walk walk = walkByEnter(s.p, f, QStringLiteral("FRMNKOTO"), number, nullptr);
        const std::string path = walk.walked.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(walk.changed, QString()) << path;
        ASSERT_TRUE(walk.saved) << path;
        EXPECT_EQ(rowsDiffer(before, everyRow()), QString()) << path;
    }
}

// Another doctor typed into the loaded bill's box proposes his own fee.
TEST_F(OpdDoctorFee, AnotherDoctorProposesHisFee)
{
    ASSERT_TRUE(loadByNumber(f, "2"));
    auto* doctor = f->findChild<QLineEdit*>(QStringLiteral("txtclp"));
    for (int i = 0; i < 4 && QApplication::focusWidget() != doctor; ++i) {
        pressEnter();
        settle();
    }
    ASSERT_EQ(QApplication::focusWidget(), doctor);
    EXPECT_EQ(consultancy(), QStringLiteral("300.00"));
    ASSERT_TRUE(clearByKeys(doctor));
    typeIntoFocus(QStringLiteral("DR SEN"));
    pressEnter();
    settle();
    EXPECT_EQ(consultancy(), QStringLiteral("500.00"));
}

// A percent box of a document screen that a reload fills from the stored figure, with the
// stored document its walk loads; a box the clerk cannot reach on its screen says why.
struct StoredPercent
{
    const char* form;
    const char* number;
    const char* box;
    const char* notTyped = nullptr;
};
void PrintTo(const StoredPercent& c, std::ostream* os) { *os << c.form << ' ' << c.box; }

const StoredPercent StoredPercents[] = {
    {"FRMPURN", "2", "TXTDISP"},  {"FRMPURN", "2", "TXTTXP"},  {"FRMSRRN", "2", "TXTDISP"},
    {"FRMSRRN", "2", "TXTTXP"},   {"FRMPRRN", "2", "TXTDISP"}, {"FRMPRRN", "2", "TXTTXP"},
    {"fmsale", "1", "TXTDISP"},   {"fmsale", "1", "TXTTXP"},   {"FRMPRRAD", "1", "TXTDISP"},
    {"FRMPRRAD", "1", "TXTTXP"},  {"r", "1", "TXTDISP"},       {"r", "1", "TXTTXP"},
    {"FRMNKOTE", "1", "TXTDISP"},
    {"FRMNKOT", "1", "TXTDISP",
     "a loaded IPD bill keeps Enter in its admission box: its stored bill is changed on the IPD edit (FRMNKOTE), "
     "whose row is above"},
    {"FRMNKOTR", "2", "TXTDISP", "the receipt's discount box is kept hidden, as the OPD bill's"},
    {"FRMNKOTO", "1", "TXTDISP", "the OPD bill's discount box is kept hidden: no key reaches it"},
    {"FRMNKOTOE", "1", "TXTDISP", "the OPD edit's discount box is kept hidden, as the OPD bill's"},
};

class PercentReload : public ::testing::TestWithParam<StoredPercent>
{
};

// Enter along the loaded document's chain from its number box to `box`, the percent
// typed over what it shows, then Enter on to the save: Yes to the save, No to the print.
QString typedOnTheWalk(Program& p, Form* f, const QString& form, const char* box, const QString& typed)
{
    auto* numberBox = qobject_cast<QLineEdit*>(flowOf(f)->parent());
    if (!reachNumberBox(numberBox))
        return QStringLiteral("the number box is out of reach");
    QStringList walked;
    for (int i = 0; i < 200 && QApplication::focusWidget() && QApplication::focusWidget()->objectName() != QLatin1String(box);
         ++i) {
        walked << QApplication::focusWidget()->objectName();
        pressEnter();
        settle();
        if (!p.env.msgs.texts().isEmpty())
            return QStringLiteral("the walk to %1 was answered: %2").arg(QLatin1String(box), p.env.msgs.texts().join(" | "));
    }
    if (!QApplication::focusWidget() || QApplication::focusWidget()->objectName() != QLatin1String(box))
        return QStringLiteral("Enter never reached %1; it went %2").arg(QLatin1String(box), walked.join(QLatin1Char(' ')));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    typeIntoFocus(typed);
    bool saved = false;
    p.env.msgs.whileShown = [&](const MessageBoxScript::Shown& m) {
        if (saved || (m.buttons != MessageBox::YesNo && m.buttons != MessageBox::YesNoCancel))
            return;
        if (m.text.contains(QLatin1String("SAVE"), Qt::CaseInsensitive))
            p.env.msgs.answers.push_front(MessageBox::Yes);
        saved = m.text.contains(QLatin1String("SAVE"), Qt::CaseInsensitive) || m.text.contains(QLatin1String("PRINT"), Qt::CaseInsensitive);
    };
    for (int i = 0; i < 200 && !saved && forms().isLoaded(form) && QApplication::focusWidget(); ++i) {
        walked << QApplication::focusWidget()->objectName();
        pressEnter();
        settle();
        // A save that asks nothing leaves the screen on a new document.
        if (DocumentFlow* flow = flowOf(f); flow && !flow->shown().isLoaded())
            saved = true;
    }
    p.env.msgs.whileShown = nullptr;
    return saved ? QString()
                 : QStringLiteral("the save was never asked; it went %1; said: %2")
                       .arg(walked.join(QLatin1Char(' ')), p.env.msgs.texts().join(" | "));
}

// A percent typed with a third decimal is taken as typed; the document reloaded shows it
// so and works its figures from it, and walked by Enter to its save unchanged writes the
// rows it was stored with.
TEST_P(PercentReload, AThirdDecimalIsShownOnReloadAndAnUnchangedWalkKeepsTheRows)
{
    const StoredPercent& c = GetParam();
    if (c.notTyped)
        GTEST_SKIP() << c.notTyped;
    const QString form = QLatin1String(c.form);
    const QString typed = QStringLiteral("0.125");
    Stocked s;
    Program& p = s.p;
    Form* f = openedForTheWalk(s, form);
    ASSERT_NE(f, nullptr) << "does not open: " << p.env.msgs.texts().join(" | ").toStdString();
    ASSERT_TRUE(loadByNumber(f, c.number)) << p.env.msgs.texts().join(" | ").toStdString();
    p.env.msgs.clear();
    ASSERT_EQ(typedOnTheWalk(p, f, form, c.box, typed), QString());
    forms().unload(form);
    settle();

    const QMap<QString, QList<QStringList>> stored = everyRow();
    f = openedOnStocked(s, form);
    ASSERT_NE(f, nullptr) << "does not open again";
    ASSERT_TRUE(loadByNumber(f, c.number)) << p.env.msgs.texts().join(" | ").toStdString();
    auto* box = f->findChild<QLineEdit*>(QLatin1String(c.box));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), typed);
    const Walk walk = walkByEnter(p, f, form, c.number, nullptr);
    EXPECT_EQ(walk.changed, QString());
    ASSERT_TRUE(walk.saved) << "the walk never reached the save; it went " << walk.walked.join(' ').toStdString();
    EXPECT_EQ(rowsDiffer(stored, everyRow()), QString());
}

// Every percent box of every document form that loads a stored document (the forms of
// the walk, and the IPD bill) is in the table above, walked or listed with its reason.
TEST(PercentReloadTable, EveryPercentBoxOfADocumentFormIsInTheTable)
{
    Stocked s;
    ASSERT_NE(s.mm, nullptr);
    QStringList names{QStringLiteral("FRMNKOT"), QStringLiteral("FRMNKOTOE")};
    for (const Walked& w : Documents)
        names << QLatin1String(w.form);
    QStringList left;
    int percents = 0;
    for (const QString& form : names) {
        Form* f = openedForTheWalk(s, form);
        ASSERT_NE(f, nullptr) << form.toStdString();
        for (const QLineEdit* box : f->findChildren<QLineEdit*>()) {
            if (!ownBox(box, f) || cellreader::declaredKind(box) != QLatin1String("percent"))
                continue;
            ++percents;
            const bool tabled = std::any_of(std::begin(StoredPercents), std::end(StoredPercents), [&](const StoredPercent& c) {
                return form == QLatin1String(c.form) && box->objectName() == QLatin1String(c.box);
            });
            if (!tabled)
                left << form + QLatin1Char(' ') + box->objectName();
        }
        forms().unload(form);
        settle();
    }
    EXPECT_EQ(left, QStringList());
    EXPECT_GE(percents, int(std::size(StoredPercents)));
}

INSTANTIATE_TEST_SUITE_P(EveryStoredPercentBox, PercentReload, ::testing::ValuesIn(StoredPercents),
                         [](const ::testing::TestParamInfo<StoredPercent>& info) {
                             return std::string(info.param.form) + "_" + info.param.box;
                         });

// Forms the pick sweep opens beyond the document forms: a master, the ward rates, the lab
// bill, period dialogs and report forms that hold a pick list.
// Forms the pick sweep leaves out, with the reason.
const Known notPickSwept[] = {
    {"FRMMM", "", "the main window: every form of the sweep opens inside it, and it holds no pick list of its own"},
    {"frmlogin", "", "the program's start: the stocked year is signed in through it before every form"},
};

// Forms whose new document (and loaded one) shows no pick list to try, with the reason.
const Known noPickInSight[] = {
    {"FRMPAY", "", "its account list is a grid cell's of its own, tried by AccountPick.OneEscOverTheAccountListClosesTheListAlone"},
    {"FRMJVNAD", "", "its account list is a grid cell's of its own, tried by AccountPick.OneEscOverTheAccountListClosesTheListAlone"},
    {"FRMCNAD", "", "its account list is a grid cell's of its own, tried by AccountPick.OneEscOverTheAccountListClosesTheListAlone"},
    {"FRMJVADD", "", "its account list is a grid cell's of its own, tried by AccountPick.OneEscOverTheAccountListClosesTheListAlone"},
    {"FRMCNADD", "", "its account list is a grid cell's of its own, tried by AccountPick.OneEscOverTheAccountListClosesTheListAlone"},
    {"FRMREC", "", "its account list is a grid cell's of its own, tried by AccountPick.OneEscOverTheAccountListClosesTheListAlone"},
};

// Forms whose pick box shows only after the clerk's first steps: the form, the list whose
// first line the clerk clicks first (none: the keys go where the form puts them), the keys
// typed then, and what they do. The box is tried as it shows.
struct PickStep
{
    const char* form;
    const char* clicked;
    const char* keys;
    const char* what;
};
const PickStep pickSteps[] = {
    {"FRMHIST", "MF4", "\n", "the search panel's first admission taken: its summary shows the doctor box"},
    {"FRMFNA", nullptr, "\nECG\n150\nN\n", "a new charge's name, price and N to PRIMARY GROUP: the department box shows"},
    {"FRMACN", nullptr, "NEW TRADERS\n\n", "a new account's name and code: the group box takes the keys"},
    {"FRMKOT", nullptr, "\n\nGARDEN\nRAJU\n", "the order's table and waiter: the item box shows over its first line"},
};

bool namedIn(const Known* begin, const Known* end, const QString& form)
{
    return std::any_of(begin, end, [&](const Known& k) { return form == QLatin1String(k.form); });
}

// Every registered form the harness opens, the document forms among them.
std::vector<std::string> pickForms()
{
    std::vector<std::string> out;
    for (const std::string& n : registeredFormNames())
        if (!namedIn(std::begin(notPickSwept), std::end(notPickSwept), QString::fromStdString(n)))
            out.push_back(n);
    return out;
}

// The pick lists and grid lists the form holds, in sight or not.
int picksHeld(const Form* f)
{
    int n = 0;
    for (QObject* o : f->findChildren<QObject*>())
        n += dynamic_cast<PickList*>(o) || dynamic_cast<GridPickSearch*>(o) ? 1 : 0;
    return n;
}

class PickSweep : public ::testing::TestWithParam<std::string>
{
};

// Every pick box and grid list of every form, master, dialog, pop-up and report as it
// opens and, for a document form, on its stored document after its lines: Enter takes
// nothing unseen, Esc over a list closes it alone. A form that holds a pick list where
// nothing could be tried fails unless it is named above.
TEST_P(PickSweep, EveryPickListTakesNothingUnseenAndOneEscClosesItAlone)
{
    const QString form = QString::fromStdString(GetParam());
    const SignIn* as = signInFor(form);
    Stocked s(as ? QLatin1String(as->user) : QStringLiteral("ADMIN"), Stocked::Dated::Earlier, as && as->serviceCode);
    Program& p = s.p;
    ASSERT_NE(s.mm, nullptr);
    settle();
    p.env.msgs.questionsAnswerNo = true;
    QStringList open, tried;
    Form* f = openedOnStocked(s, form);
    ASSERT_NE(f, nullptr) << "does not open: " << p.env.msgs.texts().join(" | ").toStdString();
    const int held = picksHeld(f);
    tried << tryPickBoxes(p, f, form, open);
    if (forms().isLoaded(form))
        tried << tryGridPicks(p, f, form, QStringLiteral("new"), open);
    if (forms().isLoaded(form))
        tried << tryPickBoxes(p, f, form, open, true);
    if (forms().isLoaded(form))
        tried << tryListLeavesWithTheKeys(f, form, open);
    if (forms().isLoaded(form))
        tried << tryShownLists(p, f, form, open);
    const auto step = std::find_if(std::begin(pickSteps), std::end(pickSteps),
                                   [&](const PickStep& k) { return form == QLatin1String(k.form); });
    if (step != std::end(pickSteps)) {
        forms().unload(form);
        settle();
        f = openedOnStocked(s, form);
        ASSERT_NE(f, nullptr) << "does not open again";
        p.env.msgs.clear();
        if (step->clicked) {
            auto* list = f->findChild<QAbstractItemView*>(QLatin1String(step->clicked));
            ASSERT_NE(list, nullptr) << step->clicked;
            clickCell(list, 0, 0);
        }
        typeIntoFocus(QLatin1String(step->keys));
        settle();
        QStringList shown = tryPickBoxes(p, f, form, open);
        if (forms().isLoaded(form))
            shown << tryPickBoxes(p, f, form, open, true);
        for (const QString& box : std::as_const(tried))
            shown.removeAll(box);
        if (shown.isEmpty())
            open << QStringLiteral("after %1 no pick box showed that the form did not show as it opened (said: %2)")
                        .arg(QLatin1String(step->what), p.env.msgs.texts().join(QStringLiteral(" | ")));
        tried << shown;
    }
    const auto document = std::find_if(std::begin(Documents), std::end(Documents),
                                       [&](const Walked& w) { return form == QLatin1String(w.form); });
    if (document != std::end(Documents)) {
        forms().unload(form);
        settle();
        f = openedOnStocked(s, form);
        ASSERT_NE(f, nullptr) << "does not open again";
        ASSERT_TRUE(loadByNumber(f, document->number)) << "its stored document does not load";
        tried << tryGridPicks(p, f, form, QStringLiteral("loaded"), open);
    }
    std::fprintf(stderr, "PICKS %s (%d held): %s\n", qPrintable(form), held, qPrintable(tried.join(QLatin1Char(' '))));
    const bool none = namedIn(std::begin(noPickInSight), std::end(noPickInSight), form);
    if (tried.isEmpty() && !none && (held > 0 || document != std::end(Documents)))
        open << QStringLiteral("it holds %1 pick lists; none was tried, and noPickInSight gives no reason").arg(held);
    else if (!tried.isEmpty() && none)
        open << QStringLiteral("its row in noPickInSight is stale: %1 tried").arg(tried.join(QLatin1Char(' ')));
    EXPECT_EQ(open, QStringList()) << form.toStdString() << ":\n" << open.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryPickForm, PickSweep, ::testing::ValuesIn(pickForms()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return testNameOf(info.param); });

} // namespace sweepwalkloaded_test

namespace sweepwalkloaded_test {

// The GST bills, which share one bill body and its item grid, and the number of their
// stored bill. (On a loaded VAT bill a click on its grid leaves the keyboard in the number
// box; its new bill's empty quantity is tried by VatBillScreen's own tests.)
struct BillForm
{
    const char* form;
    const char* number;
};
void PrintTo(const BillForm& b, std::ostream* os) { *os << b.form; }
const BillForm BillForms[] = {{"FRMPUR2", "1"}, {"FRMPRR2", "1"}, {"FRMSRR2", "1"}};

class BillLines : public ::testing::TestWithParam<BillForm>
{
protected:
    // The stored bill loaded on the form opened as its opener opens it: its item list.
    GridPickSearch* loaded()
    {
        m_form = QLatin1String(GetParam().form);
        m_stocked = std::make_unique<Stocked>();
        settle();
        m_stocked->p.env.msgs.questionsAnswerNo = true;
        Form* f = openedOnStocked(*m_stocked, m_form);
        if (!f || !loadByNumber(f, GetParam().number))
            return nullptr;
        for (QObject* o : f->findChildren<QObject*>())
            if (auto* s = dynamic_cast<GridPickSearch*>(o); s && s->grid()->objectName() == QLatin1String("MF2"))
                return s;
        return nullptr;
    }
    static QStringList line(const EntryGrid* g, int row)
    {
        QStringList out;
        for (int c = 0; c < g->columnCount(); ++c)
            out << g->text(row, c);
        return out;
    }
    Program& p() { return m_stocked->p; }

    QString m_form;
    std::unique_ptr<Stocked> m_stocked;
};

// A name typed over the item of a filled line is refused with how a line's item is
// changed; the line and the bill's figures stay as they were.
TEST_P(BillLines, AnItemTypedOverAFilledLineIsRefusedAndTheLineKept)
{
    GridPickSearch* items = loaded();
    ASSERT_NE(items, nullptr) << "the stored bill does not load";
    EntryGrid* g = items->grid();
    const QStringList before = line(g, 0);
    ASSERT_FALSE(before.value(items->column()).isEmpty());
    const QStringList figures = moneyShown(Form::of(g));
    const QString letter = firstLetter(items->list());
    ASSERT_FALSE(letter.isEmpty());
    clickCell(g, 0, items->column());
    p().env.msgs.clear();
    QTest::keyClicks(QApplication::focusWidget(), letter);
    pressEnter();
    settle();
    EXPECT_EQ(line(g, 0), before);
    EXPECT_EQ(moneyShown(Form::of(g)), figures);
    EXPECT_TRUE(p().env.msgs.texts().value(0).startsWith(QStringLiteral("LINE 1 HOLDS ")))
        << p().env.msgs.texts().join(" | ").toStdString();
}

// An item taken on the empty line after the lines proposes no quantity; Enter on the
// empty QTY. asks for it there, the cursor kept on it, and no pop-up opens to propose a
// figure from a quantity of 0.
TEST_P(BillLines, AnItemTakenWithNoQuantityIsAskedForItAtItsQuantity)
{
    GridPickSearch* items = loaded();
    ASSERT_NE(items, nullptr) << "the stored bill does not load";
    EntryGrid* g = items->grid();
    int row = 0;
    while (row < g->rowCount() && !g->text(row, items->column()).isEmpty())
        ++row;
    ASSERT_LT(row, g->rowCount());
    clickCell(g, row, items->column());
    QTest::keyClick(g, Qt::Key_Down);
    settle();
    ASSERT_TRUE(items->list()->isVisible());
    pressEnter();
    settle();
    ASSERT_FALSE(g->text(row, items->column()).isEmpty()) << "Enter in the shown list took no item";
    const int qty = items->column() + 1;
    EXPECT_EQ(g->text(row, qty), QString()) << "a quantity was proposed";
    clickCell(g, row, qty);
    p().env.msgs.clear();
    pressEnter();
    settle();
    EXPECT_EQ(p().env.msgs.texts(), QStringList{QStringLiteral("LINE %1 HAS NO QTY.: TYPE ITS QUANTITY").arg(row + 1)});
    EXPECT_FALSE(forms().isLoaded(QStringLiteral("FRMCNV")));
    EXPECT_FALSE(forms().isLoaded(QStringLiteral("FRMDIS")));
    EXPECT_EQ((QPair<int, int>(g->currentRow(), g->currentColumn())), (QPair<int, int>(row, qty)));
}

INSTANTIATE_TEST_SUITE_P(EveryGstBill, BillLines, ::testing::ValuesIn(BillForms),
                         [](const ::testing::TestParamInfo<BillForm>& info) { return std::string(info.param.form); });

} // namespace sweepwalkloaded_test

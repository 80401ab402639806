// The walk along a form's Enter chain: the clerk's own way through a screen, one box after
// another by Enter, each holding a text it takes.
#include "sweepwalk.h"

#include "accounts/master/account.h"
#include "common/document/documentscreen.h"
#include "common/firm/appstate.h"
#include "common/grid/cellreader.h"
#include "common/grid/datagrid.h"
#include "common/grid/entrygrid.h"
#include "common/grid/searchpanel.h"
#include "core/numtext.h"
#include "formdriver.h"
#include "platform/forms/datebox.h"
#include "platform/forms/form.h"
#include "program.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <list>
#include <optional>

namespace sweepwalk {

namespace {

// Whether the box is a document's number box, whose flow opens a stored document.
bool numberBox(const QLineEdit* box)
{
    for (const QObject* o : box->children())
        if (dynamic_cast<const DocumentFlow*>(o))
            return true;
    return false;
}

// The texts each kind of box takes, for a box that holds none or holds one it refuses: a
// figure, a word (or a telephone's digits), a date of the working year; a document's
// number box the number of the stored document the stocked year holds. Any other code
// or choice takes an entry of its own list: none is guessed.
// Choice boxes whose screen names the letters it takes, each with the one the walk types:
// the form, the box, the letter, the reason.
struct ChoiceTyped
{
    const char* form;
    const char* box;
    const char* text;
    const char* reason;
};
const ChoiceTyped choicesTyped[] = {
    {"FRMFNA", "TXTPRY", "Y",
     "the charge's PRIMARY GROUP takes Y or N, as its refusal says (\"TYPE Y, OR N FOR A CHARGE OF A DEPARTMENT\"): Y "
     "is a charge of no department, which needs no pick of one"},
};

QStringList validTexts(const QLineEdit* box)
{
    const QString kind = cellreader::declaredKind(box);
    if (kind == QLatin1String("choice"))
        if (const Form* f = Form::of(const_cast<QLineEdit*>(box)))
            for (const ChoiceTyped& c : choicesTyped)
                if (f->objectName() == QLatin1String(c.form) && box->objectName() == QLatin1String(c.box))
                    return {QLatin1String(c.text)};
    if (numberBox(box))
        return {QStringLiteral("1")};
    if (kind == QLatin1String("year"))
        return {QString::number(app().YearStart.year())};
    if (box->property(cellreader::KindProperty).isValid())
        return {QStringLiteral("1")};
    if (kind == QLatin1String("text"))
        return {QStringLiteral("SWEEP"), QStringLiteral("9876543210")};
    if (kind == QLatin1String("date"))
        return {app().YearStart.toString(QStringLiteral("dd/MM/yyyy"))};
    return {};
}

// The name the walk gives a control: a combo's box goes by the combo's name.
QString nameOf(const QWidget* w)
{
    if (const auto* combo = qobject_cast<const QComboBox*>(w->parentWidget()))
        return combo->objectName();
    return w->objectName();
}

bool inGrid(const QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (qobject_cast<const EntryGrid*>(w) || qobject_cast<const DataGrid*>(w))
            return true;
    return false;
}

bool inSearchPanel(const QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (qobject_cast<const SearchPanel*>(w))
            return true;
    return false;
}

const QAbstractItemView* listOf(const QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (const auto* view = qobject_cast<const QAbstractItemView*>(w))
            return view;
    return nullptr;
}

bool isEditor(const QWidget* w)
{
    const auto* box = qobject_cast<const QLineEdit*>(w);
    return box && !box->isReadOnly() && box->isEnabled();
}

} // namespace

QMap<QString, QString> figuresShown(Form* f, const QWidget* except)
{
    QMap<QString, QString> shown;
    const auto keep = [&](const QString& name, const QString& text) {
        if (numtext::number(text.trimmed()))
            shown.insert(name, text.trimmed());
    };
    for (QLineEdit* box : f->findChildren<QLineEdit*>())
        if (box != except && box->isVisible() && Form::of(box) == f && !inGrid(box))
            keep(QStringLiteral("box ") + box->objectName(), box->text());
    for (QLabel* label : f->findChildren<QLabel*>())
        if (label->isVisible() && Form::of(label) == f && !label->objectName().isEmpty())
            keep(QStringLiteral("label ") + label->objectName(), label->text());
    for (EntryGrid* grid : f->findChildren<EntryGrid*>())
        if (grid->isVisible() && Form::of(grid) == f)
            for (int r = 0; r < grid->rowCount(); ++r)
                for (int c = 0; c < grid->columnCount(); ++c)
                    keep(cellName(grid, r, c), grid->text(r, c));
    return shown;
}

QString figureChange(const QMap<QString, QString>& before, const QMap<QString, QString>& after)
{
    QStringList changed;
    QSet<QString> names(before.keyBegin(), before.keyEnd());
    for (auto it = after.keyBegin(); it != after.keyEnd(); ++it)
        names.insert(*it);
    QStringList sorted(names.begin(), names.end());
    sorted.sort();
    for (const QString& name : sorted)
        if (before.value(name) != after.value(name))
            changed << QStringLiteral("%1 from \"%2\" to \"%3\"").arg(name, before.value(name), after.value(name));
    return changed.join(QStringLiteral(", "));
}

void SweepWalk::tryTextWithNeighbours(Program& p, Form* f, QLineEdit* edit)
{
    const QPointer<QLineEdit> box = edit;
    const QString kind = cellreader::declaredKind(box);
    if (kind != QLatin1String("text") && kind != QLatin1String("code") && kind != QLatin1String("choice"))
        return;
    // A document's number names the document to show: another number shows another
    // document, or none, which the loaded sweep's walk goes through.
    if (numberBox(box))
        return;
    const QString held = box->text();
    const QMap<QString, QString> before = figuresShown(f, box);
    if (!clearByKeys(box) || !typeIntoFocus(QStringLiteral("12x")))
        return;
    const size_t asked = p.env.msgs.shown.size();
    pressEnter(box);
    settle();
    if (!forms().isLoaded(form()))
        return;
    if (!box)
        return;
    const bool said = p.env.msgs.shown.size() > asked;
    if (!said)
        if (const QString change = figureChange(before, figuresShown(f, box)); !change.isEmpty())
            finding(QStringLiteral("\"12x\" in the %1 box %2 changed a figure without a word: %3")
                        .arg(kind, box->objectName(), change));
    // Back to the box as the walk found it, for the walk to go on from it.
    if (QApplication::focusWidget() != box && !(box->isVisible() && (backTo(box) || clickInto(box))))
        return;
    if (clearByKeys(box) && !held.isEmpty())
        typeIntoFocus(held);
}

void SweepWalk::textsAmongFigures(Program& p, Form* f)
{
    const auto reachable = [f](QLineEdit* box) {
        if (!box->isVisible() || !box->isEnabled() || box->isReadOnly() || Form::of(box) != f || !ownBox(box, f)
            || qobject_cast<DateBox*>(box) || box->visibleRegion().isEmpty())
            return false;
        QWidget* window = box->window();
        QWidget* at = window->childAt(box->mapTo(window, box->rect().center()));
        return at == box || box->isAncestorOf(at);
    };
    // Every empty number box in sight holds a figure it takes, read by its Enter so that
    // what the form works out from it stands before the trials.
    for (QLineEdit* box : f->findChildren<QLineEdit*>()) {
        if (!forms().isLoaded(form()))
            return;
        if (!reachable(box) || !box->property(cellreader::KindProperty).isValid() || !box->text().trimmed().isEmpty())
            continue;
        const size_t asked = p.env.msgs.shown.size();
        if (QApplication::focusWidget() != box)
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
        settle();
        if (QApplication::focusWidget() == box && p.env.msgs.shown.size() == asked) {
            typeIntoFocus(validTexts(box).value(0));
            pressEnter(box);
            settle();
            if (const qint64 changes = changesMade(); changes != m_changes) {
                m_changes = changes;
                m_stored = rowCounts();
            }
        }
    }
    QList<QPointer<QLineEdit>> texts;
    for (QLineEdit* box : f->findChildren<QLineEdit*>())
        if (reachable(box) && !box->property(cellreader::KindProperty).isValid())
            texts << box;
    for (const QPointer<QLineEdit>& box : texts) {
        if (!forms().isLoaded(form()) || !box || !reachable(box))
            continue;
        const size_t asked = p.env.msgs.shown.size();
        if (QApplication::focusWidget() != box)
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
        settle();
        if (QApplication::focusWidget() == box && p.env.msgs.shown.size() == asked)
            tryTextWithNeighbours(p, f, box);
    }
}

namespace {

// The keys of a first line typed where the Enter walk enters the lines of a bill whose
// payment follows them, so that the walk goes on through the payment: an item by a
// part of its name and its quantity. None for other forms.
const char* firstLineOf(const QString& form)
{
    static const std::pair<const char*, const char*> table[] = {
        {"FRMPUR2", "pad\n2\n"},
        {"FRMPRR2", "pad\n2\n"},
        {"FRMSRR2", "pad\n2\n"},
    };
    for (const auto& [name, keys] : table)
        if (form == QLatin1String(name))
            return keys;
    return nullptr;
}

// The box a clerk reaches past a box whose Enter saves the document, by Tab, and left by
// Up back to it: the form, the box whose Enter saves, the box past it. Enter there does
// nothing. None for other forms and boxes.
struct PastTheSave
{
    const char* form;
    const char* saves;
    const char* next;
};
const PastTheSave* pastTheSave(const QString& form, const QString& box)
{
    static const PastTheSave table[] = {
        {"FRMPUR2", "TXTPAYMENT", "TXTDUES"},
        {"FRMPRR2", "TXTPAYMENT", "TXTDUES"},
        {"FRMSRR2", "TXTPAYMENT", "TXTDUES"},
    };
    for (const PastTheSave& t : table)
        if (form == QLatin1String(t.form) && box == QLatin1String(t.saves))
            return &t;
    return nullptr;
}

} // namespace

void SweepWalk::walkPastTheSave(Program& p, QWidget* saves, const QString& next, EnterWalk& w)
{
    const QString from = nameOf(saves);
    QTest::keyClick(saves, Qt::Key_Tab);
    settle();
    const QPointer<QWidget> at = QApplication::focusWidget();
    if (!at || nameOf(at) != next) {
        finding(QStringLiteral("Tab from %1 goes to %2, not to %3").arg(from, at ? nameOf(at) : QStringLiteral("nothing"), next));
        return;
    }
    w.reached.insert(next);
    const qint64 changes = changesMade();
    const size_t asked = p.env.msgs.shown.size();
    pressEnter(at);
    settle();
    if (!forms().isLoaded(form()) || QApplication::focusWidget() != at || changesMade() != changes
        || p.env.msgs.shown.size() != asked) {
        finding(QStringLiteral("Enter in %1, past %2 whose Enter saves, does something: %3")
                    .arg(next, from,
                         changesMade() != changes ? QStringLiteral("it stored")
                         : p.env.msgs.shown.size() != asked
                             ? QStringLiteral("it said \"%1\"").arg(p.env.msgs.shown[asked].text)
                             : QStringLiteral("the keyboard went to ") + QString::fromStdString(describe(QApplication::focusWidget()))));
        return;
    }
    QTest::keyClick(at, Qt::Key_Up);
    settle();
    if (QApplication::focusWidget() != saves)
        finding(QStringLiteral("Up in %1 goes to %2, not back to %3")
                    .arg(next, QString::fromStdString(describe(QApplication::focusWidget())), from));
}

SweepWalk::EnterWalk SweepWalk::enterChain(Program& p, Form* f)
{
    EnterWalk w;
    QList<QPointer<QWidget>> visited;
    bool leftLines = false;
    bool fromList = false;
    bool fromSearch = false;
    for (int i = 0; i < 200; ++i) {
        const QPointer<QWidget> at = QApplication::focusWidget();
        if (!at || !forms().isLoaded(form())) {
            w.end = QStringLiteral("the form closed");
            break;
        }
        if (!keyboardInForm(f)) {
            w.end = QStringLiteral("Enter took the keyboard out of the form, to ") + QString::fromStdString(describe(at));
            break;
        }
        // A box a pick list gave the keyboard back to goes on from its entry.
        if (visited.contains(at) && !fromList) {
            w.end = QStringLiteral("round the chain to ") + nameOf(at);
            break;
        }
        fromList = false;
        visited << at;
        if (inGrid(at)) {
            for (QWidget* up = at; up; up = up->parentWidget())
                if (qobject_cast<EntryGrid*>(up) || qobject_cast<DataGrid*>(up)) {
                    w.reached.insert(up->objectName());
                    break;
                }
            // A search panel's list: Enter opens the stored document on its first line,
            // whose boxes the walk goes on through.
            if (!fromSearch && inSearchPanel(at)) {
                fromSearch = true;
                pressEnter(at);
                settle();
                if (forms().isLoaded(form()) && QApplication::focusWidget() != at)
                    continue;
            }
            // The lines are the grid's own walk; F2 takes the clerk from them to the
            // footer. Where the footer's payment follows the lines, a line is typed
            // first, and F2 goes on past a grid of charges after the lines.
            if (!leftLines) {
                leftLines = true;
                const char* line = firstLineOf(form());
                if (line) {
                    typeIntoFocus(QLatin1String(line));
                    settle();
                }
                for (int grids = 0; grids < (line ? 2 : 1) && forms().isLoaded(form()) && inGrid(QApplication::focusWidget());
                     ++grids) {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
                    settle();
                }
                if (forms().isLoaded(form()) && !inGrid(QApplication::focusWidget()))
                    continue;
            }
            w.end = QStringLiteral("into a grid's lines");
            break;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(at);
            button && !qobject_cast<QCheckBox*>(at) && !qobject_cast<QRadioButton*>(at)) {
            w.end = QStringLiteral("on the button ") + button->objectName();
            break;
        }
        if (listOf(at)) {
            // A pick list opened over its box: Enter takes its entry.
            pressEnter(at);
            settle();
            fromList = true;
            continue;
        }
        w.reached.insert(nameOf(at));
        const QPointer<QLineEdit> box = isEditor(at) ? static_cast<QLineEdit*>(at.data()) : nullptr;
        if (box && Form::of(box) == f) {
            const QString name = nameOf(box);
            tryTextWithNeighbours(p, f, box);
            if (!box || !forms().isLoaded(form()) || QApplication::focusWidget() != box) {
                w.end = QStringLiteral("the keyboard left %1 after its trial").arg(name);
                break;
            }
            if (box->text().trimmed().isEmpty() && !qobject_cast<DateBox*>(box.data()))
                typeIntoFocus(validTexts(box).value(0));
        }
        // Past a box whose Enter saves, the clerk reaches the next by Tab before he saves.
        if (const PastTheSave* past = pastTheSave(form(), nameOf(at))) {
            walkPastTheSave(p, at, QLatin1String(past->next), w);
            if (!forms().isLoaded(form()) || QApplication::focusWidget() != at) {
                w.end = QStringLiteral("the keyboard did not come back to %1 from %2").arg(nameOf(at), QLatin1String(past->next));
                break;
            }
        }
        size_t asked = p.env.msgs.shown.size();
        pressEnter(at);
        settle();
        if (!forms().isLoaded(form()) || QApplication::focusWidget() != at)
            continue;
        // Enter stayed: in an empty pick box it opened the list, whose entry the next
        // Enter takes; after a word refused what the box held, the box is tried with the
        // texts its kind takes.
        bool said = p.env.msgs.shown.size() > asked;
        if (!said) {
            pressEnter(at);
            settle();
            if (!forms().isLoaded(form()) || QApplication::focusWidget() != at)
                continue;
            said = p.env.msgs.shown.size() > asked;
        }
        bool moved = false;
        for (const QString& valid : box && !qobject_cast<DateBox*>(box.data()) ? validTexts(box) : QStringList()) {
            if (!box || box->text() == valid || !clearByKeys(box) || !typeIntoFocus(valid))
                continue;
            const size_t again = p.env.msgs.shown.size();
            pressEnter(box);
            settle();
            if (!forms().isLoaded(form()) || QApplication::focusWidget() != at) {
                moved = true;
                break;
            }
            if (p.env.msgs.shown.size() > again) {
                asked = again;
                said = true;
            }
        }
        if (moved)
            continue;
        w.end = said ? QStringLiteral("Enter stays in %1 with \"%2\"").arg(nameOf(at), p.env.msgs.shown[asked].text)
                     : QStringLiteral("Enter stays in %1 without a word").arg(nameOf(at));
        break;
    }
    return w;
}

void SweepWalk::savesAfterRefusals(Program& p, Form* f)
{
    QList<QPointer<QLineEdit>> boxes;
    for (QLineEdit* box : f->findChildren<QLineEdit*>())
        if (box->isVisible() && box->isEnabled() && !box->isReadOnly() && Form::of(box) == f && ownBox(box, f)
            && !qobject_cast<DateBox*>(box) && box->property(cellreader::KindProperty).isValid()
            && !box->visibleRegion().isEmpty())
            boxes << box;
    for (const QPointer<QLineEdit>& box : boxes) {
        if (!forms().isLoaded(form()))
            return;
        QPushButton* save = saveButton(f);
        if (!save)
            return;
        if (!box || !box->isVisible() || !box->isEnabled() || box->isReadOnly())
            continue;
        const size_t asked = p.env.msgs.shown.size();
        if (QApplication::focusWidget() != box)
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
        settle();
        if (!box || QApplication::focusWidget() != box || p.env.msgs.shown.size() != asked)
            continue;
        const QString held = box->text();
        const QString name = box->objectName();
        if (!clearByKeys(box) || !typeIntoFocus(QStringLiteral("12x")))
            continue;
        pressEnter(box);
        settle();
        if (!forms().isLoaded(form()) || !box)
            return;
        const bool refused = p.env.msgs.shown.size() > asked && p.env.msgs.shown[asked].buttons == MessageBox::OkOnly;
        // The refused text still in the box, SAVE with Yes to its questions: the form
        // holds what the walk gave every other box, so only the refusal keeps it from
        // being stored.
        if (refused && box->text() == QLatin1String("12x")) {
            ++m_refusedSaves;
            m_changes = changesMade();
            if (!saveRefuses(p, f, QStringLiteral("\"12x\" in %1, on a form its Enter chain filled").arg(name)))
                return;
        }
        if (box && box->isVisible() && (QApplication::focusWidget() == box || clickInto(box)) && clearByKeys(box)
            && !held.isEmpty())
            typeIntoFocus(held);
    }
    savesWhatTheBoxesRead(p, f, boxes);
}

namespace {

// The row the account store's writer makes of an account holding the figure as its
// opening balance, and nothing else.
db::Values accountOpening(double figure)
{
    accounts::Account a;
    a.OP_BAL = cellreader::Taken<money::Paise>::of(money::Paise::fromRupees(figure));
    return accounts::rowValues(a);
}

// Where each box's figure is stored: by its store's row writer where the store has one
// (the column it puts a figure of the box's in), else by the column named here.
struct StoredFigure
{
    const char* form;
    const char* box;
    const char* table;
    const char* column;
    db::Values (*writer)(double figure) = nullptr;
};
const StoredFigure storedFigures[] = {
    {"FRMACN", "TXTOPBAL", "ACCOUNT", nullptr, accountOpening},
    {"FRMAC", "TXTROLL", "AGEN", "ROLL"},              // the admission's bed
    {"FRMAC", "txthper", "AGEN", "Dhounper"},          // the admission's advance
    {"FRMEXA", "TXTMARKS", "WTM", "DMARKS"},           // the department's marks
    {"FRMSUBA", "TXTSNDAMT", "SUBM", "SU_AMT"},        // the sundry's amount
    {"FRMFNA", "TXT_PR", "FEEN", "PRICE"},             // the charge's price
};

// A column's name kept for the run, for a StoredAt to name.
const char* kept(const QString& name)
{
    static std::list<QByteArray> names;
    const QByteArray n = name.toLatin1();
    for (const QByteArray& k : names)
        if (k == n)
            return k.constData();
    names.push_back(n);
    return names.back().constData();
}

// Where the box's figure is stored; none for a box of no row, and a column of "" where the
// writer puts the figure in no column or in more than one.
std::optional<StoredAt> storedAtOf(const QString& form, const QString& box, double figure)
{
    for (const StoredFigure& at : storedFigures)
        if (form == QLatin1String(at.form) && box == QLatin1String(at.box)) {
            if (!at.writer)
                return StoredAt{at.form, at.box, at.table, at.column};
            const QStringList columns = writerColumns(at.writer(figure), figure);
            return StoredAt{at.form, at.box, at.table, columns.size() == 1 ? kept(columns.front()) : ""};
        }
    return std::nullopt;
}

// A figure of the box's own its reader takes: a percent below 100, else grouped with
// paise, grouped whole, small.
QString figureFor(const QLineEdit* box, int k)
{
    const std::optional<cellreader::Typed> how = cellreader::typedOf(box);
    const QString what = box->property(cellreader::WhatProperty).toString();
    QStringList candidates = {QStringLiteral("1,2%1.%2").arg(10 + k).arg(10 + k), QStringLiteral("1,2%1").arg(10 + k),
                              QString::number(10 + k)};
    if (how == cellreader::Typed::Percent || how == cellreader::Typed::Discount)
        candidates.prepend(QStringLiteral("%1.5").arg(10 + k));
    for (const QString& text : candidates)
        if (!how || cellreader::read(text, what, *how).ok())
            return text;
    return {};
}

} // namespace

bool rowsOfTable(const QString& key, const QString& table)
{
    QString name = key.section(QLatin1Char(':'), -1);
    while (!name.isEmpty() && name.front().isDigit())
        name.remove(0, 1);
    return name.compare(table, Qt::CaseInsensitive) == 0;
}

// Whether the table's column holds the figure, in rupees or in paise, in a row of the
// files: the table named as everyRow names it ("file:table"), with or without the
// year's code before it.
bool holdsFigureIn(const QMap<QString, QList<QStringList>>& rows, const StoredAt& at, double figure)
{
    const QString table = QLatin1String(at.table), column = QLatin1String(at.column) + QLatin1Char('=');
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        if (!rowsOfTable(it.key(), table))
            continue;
        for (const QStringList& row : it.value())
            for (const QString& cell : row)
                if (cell.startsWith(column, Qt::CaseInsensitive))
                    if (const std::optional<double> v = numtext::number(cell.mid(column.size()).trimmed());
                        v && (std::abs(*v - figure) < 0.005 || std::abs(*v - figure * 100) < 0.5))
                        return true;
    }
    return false;
}

QStringList writerColumns(const db::Values& row, double figure)
{
    QStringList out;
    for (const auto& [column, value] : row) {
        bool number = false;
        const double v = value.toDouble(&number);
        if (number && value.typeId() != QMetaType::QString && std::abs(v - figure) < 0.005)
            out << column;
    }
    return out;
}

// The columns of the rows that hold the figure, for a finding to name.
QStringList columnsHolding(const QMap<QString, QList<QStringList>>& rows, double figure)
{
    QStringList out;
    for (auto it = rows.begin(); it != rows.end(); ++it)
        for (const QStringList& row : it.value())
            for (const QString& cell : row)
                if (const std::optional<double> v = numtext::number(cell.section(QLatin1Char('='), 1).trimmed());
                    v && (std::abs(*v - figure) < 0.005 || std::abs(*v - figure * 100) < 0.5))
                    out << it.key() + QLatin1Char('.') + cell.section(QLatin1Char('='), 0, 0);
    out.removeDuplicates();
    return out;
}

void SweepWalk::savesWhatTheBoxesRead(Program& p, Form* f, const QList<QPointer<QLineEdit>>& boxes)
{
    if (!forms().isLoaded(form()) || !saveButton(f))
        return;
    int k = 0;
    for (const QPointer<QLineEdit>& box : boxes) {
        if (!forms().isLoaded(form()))
            return;
        if (!box || !box->isVisible() || !box->isEnabled() || box->isReadOnly())
            continue;
        const QString figure = figureFor(box, ++k);
        if (!figure.isEmpty() && (QApplication::focusWidget() == box || clickInto(box)) && clearByKeys(box))
            typeIntoFocus(figure);
    }
    QPushButton* save = forms().isLoaded(form()) ? saveButton(f) : nullptr;
    if (!save)
        return;
    // What the clerk sees as he clicks SAVE.
    QList<std::pair<QString, double>> read;
    for (const QPointer<QLineEdit>& box : boxes)
        if (box && box->isVisible() && !box->text().trimmed().isEmpty())
            if (const std::optional<cellreader::Typed> how = cellreader::typedOf(box)) {
                const cellreader::Reading r =
                    cellreader::read(box->text(), box->property(cellreader::WhatProperty).toString(), *how);
                if (const Result<double> f = r.figure(); f && *f != 0)
                    read.append({box->objectName() + QStringLiteral(" \"") + box->text().trimmed() + QLatin1Char('"'), *f});
            }
    const qint64 changes = changesMade();
    const size_t saidFrom = p.env.msgs.shown.size();
    clickSaying(p, save);
    if (qEnvironmentVariableIsSet("HD_SWEEP_MESSAGES"))
        for (size_t i = saidFrom; i < p.env.msgs.shown.size(); ++i)
            std::fprintf(stderr, "SAID AT THE VALID SAVE %s: %s\n", qPrintable(form()), qPrintable(p.env.msgs.shown[i].text));
    // A save that wrote (its rows may hold what they held, rewritten): each figure the
    // boxes read, one of their own, stands in a row of the files.
    if (changesMade() == changes)
        return;
    m_changes = changesMade();
    m_stored = rowCounts();
    ++m_validSaves;
    const QMap<QString, QList<QStringList>> rows = everyRow();
    for (const auto& [box, figure] : read) {
        ++m_figuresCompared;
        const QString name = box.section(QLatin1Char(' '), 0, 0);
        const QString where = columnsHolding(rows, figure).join(QStringLiteral(", "));
        if (const std::optional<StoredAt> at = storedAtOf(form(), name, figure); !at)
            finding(QStringLiteral("SAVE on %1: no column is named for %2 (read as %3), found in %4")
                        .arg(form(), box, QString::number(figure, 'f', 2), where.isEmpty() ? QStringLiteral("no row") : where));
        else if (!holdsFigureIn(rows, *at, figure))
            finding(QStringLiteral("SAVE on %1 stored none of the figure the box reads in its column %2.%3: %4 (read as %5), "
                                   "found in %6")
                        .arg(form(), QLatin1String(at->table), QLatin1String(at->column), box,
                             QString::number(figure, 'f', 2), where.isEmpty() ? QStringLiteral("no row") : where));
    }
}

} // namespace sweepwalk

namespace sweepwalk {

namespace {

// Whether the point of the widget is where the clerk sees the widget, in the window in
// front: not under a list or a window shown over it.
bool inSightAt(QWidget* w, const QPoint& point)
{
    QWidget* window = w->window();
    if (QApplication::activeWindow() && QApplication::activeWindow() != window)
        return false;
    QWidget* at = window->childAt(w->mapTo(window, point));
    return at == w || w->isAncestorOf(at);
}

// The texts a box or a cell is given to see whether SAVE refuses what Enter took: a text
// that is no figure, and a figure past what a small column holds.
const QStringList takenTexts = {QStringLiteral("12x"), QStringLiteral("99999999999")};

} // namespace

bool SweepWalk::saveTakes(Program& p, Form* f, const QString& where, const QString& text)
{
    ++m_takenSaves;
    const size_t from = p.env.msgs.shown.size();
    if (QPushButton* save = saveButton(f)) {
        clickSaying(p, save);
    } else {
        // A form whose Enter chain ends in its save (a footer's payment): Enter from
        // where the keyboard is until the form says or asks something, Yes to its
        // questions.
        p.env.msgs.questionsAnswerNo = false;
        for (int step = 0; step < 12 && p.env.msgs.shown.size() == from && forms().isLoaded(form()); ++step) {
            QWidget* focus = QApplication::focusWidget();
            if (!focus || Form::of(focus) != f || qobject_cast<QAbstractButton*>(focus))
                break;
            pressEnter(focus);
            settle();
        }
        p.env.msgs.questionsAnswerNo = true;
        closePreviews();
        settle();
    }
    if (qEnvironmentVariableIsSet("HD_SWEEP_MESSAGES"))
        for (size_t i = from; i < p.env.msgs.shown.size(); ++i)
            std::fprintf(stderr, "SAID AT SAVE OVER %s: %s\n", qPrintable(where), qPrintable(p.env.msgs.shown[i].text));
    const QString quoted = QLatin1Char('"') + text + QLatin1Char('"');
    for (size_t i = from; i < p.env.msgs.shown.size(); ++i)
        if (p.env.msgs.shown[i].text.contains(quoted))
            finding(QStringLiteral("SAVE refused what Enter took: %1 in %2: %3").arg(quoted, where, p.env.msgs.shown[i].text));
    if (const qint64 changes = changesMade(); changes != m_changes) {
        m_changes = changes;
        m_stored = rowCounts();
        // The save wrote: the stored document is loaded again, for the next box to be
        // tried on it rather than on the fresh document the save left.
        if (m_reload && forms().isLoaded(form()))
            m_reload(f);
    }
    return forms().isLoaded(form());
}

void SweepWalk::savesWhatEnterTook(Program& p, Form* opened)
{
    const QPointer<Form> f = opened;
    QList<QPointer<EntryGrid>> grids;
    for (EntryGrid* grid : f->findChildren<EntryGrid*>())
        grids << grid;
    for (const QPointer<EntryGrid>& grid : grids) {
        if (!grid || !grid->isVisible() || Form::of(grid) != f || grid->rowCount() < 1)
            continue;
        for (int c = 0; grid && c < grid->columnCount(); ++c) {
            const EntryGrid::Column& col = grid->column(c);
            if (col.readOnly || col.hidden)
                continue;
            for (const QString& text : takenTexts) {
                if (!f || !forms().isLoaded(form()) || !grid || !grid->isVisible())
                    return;
                const QString cell = cellName(grid, 0, c);
                grid->scrollTo(grid->model()->index(0, c));
                if (!inSightAt(grid->viewport(), grid->visualRect(grid->model()->index(0, c)).center()))
                    break;
                size_t asked = p.env.msgs.shown.size();
                clickCellInSight(grid, 0, c);
                settle();
                if (grid->currentRow() != 0 || grid->currentColumn() != c || !grid->hasFocus()
                    || p.env.msgs.shown.size() != asked) {
                    escapeFrom(grid);
                    break;
                }
                const QString held = grid->text(0, c);
                QTest::keyClicks(grid, text.left(1));
                settle();
                QLineEdit* editor = grid->editor();
                if (!editor || !editor->isVisible() || !editor->hasFocus() || p.env.msgs.shown.size() != asked) {
                    escapeFrom(grid);
                    break;
                }
                asked = typeRestAndEnter(p, editor, cell, text);
                if (!forms().isLoaded(form()) || !grid)
                    return;
                const bool taken = p.env.msgs.shown.size() == asked && grid->text(0, c) == text;
                escapeFrom(grid);
                if (taken && !saveTakes(p, f, cell, text))
                    return;
            }
        }
    }
    if (!f || !forms().isLoaded(form()))
        return;
    QList<QPointer<QLineEdit>> boxes;
    for (QLineEdit* box : f->findChildren<QLineEdit*>())
        if (box->isVisible() && box->isEnabled() && !box->isReadOnly() && Form::of(box) == f && ownBox(box, f)
            && !qobject_cast<DateBox*>(box) && !cellreader::declaredKind(box).isEmpty() && !numberBox(box)
            && !box->visibleRegion().isEmpty() && inSightAt(box, box->rect().center()))
            boxes << box;
    for (const QPointer<QLineEdit>& box : boxes)
        for (const QString& text : takenTexts) {
            if (!f || !forms().isLoaded(form()))
                return;
            if (!box || !box->isVisible() || !box->isEnabled() || box->isReadOnly())
                break;
            const size_t asked = p.env.msgs.shown.size();
            if (QApplication::focusWidget() != box && !inSightAt(box, box->rect().center()))
                break;
            if (QApplication::focusWidget() != box)
                QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
            settle();
            if (!box || QApplication::focusWidget() != box || p.env.msgs.shown.size() != asked)
                break;
            const QString held = box->text();
            if (!clearByKeys(box) || !typeIntoFocus(text))
                break;
            pressEnter(box);
            settle();
            if (!forms().isLoaded(form()))
                return;
            if (box && p.env.msgs.shown.size() == asked && box->text() == text
                && !saveTakes(p, f, box->objectName(), text))
                return;
            if (box && box->isVisible() && (QApplication::focusWidget() == box || clickInto(box)) && clearByKeys(box)
                && !held.isEmpty())
                typeIntoFocus(held);
        }
}

} // namespace sweepwalk

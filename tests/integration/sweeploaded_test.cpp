// Every document form swept with a stored document loaded: the stocked year (stocked.h)
// holds one stored document of each kind, dated an earlier day. The form is opened as its
// opener opens it, the document loaded through its number box (or its search panel, or
// its month) by keys, and saved again unchanged: every row of every table is the same
// before and after, the ledger's included. Then the walk of the sweep of every form goes
// over the loaded document: its chain, the edge texts in the first two rows of its grids
// and in its boxes (each question answered No), the ways out with typed work, and nothing
// stored after a refusal (SAVE over a refused figure stores nothing, and with each number
// box given a figure of its own stores what the boxes read); and over the new document the
// screen offers after the save,
// which shows nothing of the saved one. A document form neither swept so nor listed with
// its reason fails.
//
// Done after the commit: each document's save, cancel and delete on its screen, by keys,
// says its success only while another desk already reads what it did.
#include "accounts/vouchers/receipt_voucher.h"
#include "accounts/vouchers/voucher_store.h"
#include "app/frmmm.h"
#include "common/document/docguard.h"
#include "common/document/documentscreen.h"
#include "common/firm/appstate.h"
#include "common/grid/cellreader.h"
#include "common/grid/entrygrid.h"
#include "common/grid/gridpicksearch.h"
#include "common/grid/picklist.h"
#include "common/grid/searchpanel.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/tx.h"
#include "appstatewatch.h"
#include "common/grid/datagrid.h"
#include "core/passwordhash.h"
#include "formdriver.h"
#include "moneyshown.h"
#include "hospital/admission/admission_store.h"
#include "hospital/ipd/ipd_save.h"
#include "hospital/lab/lab_store.h"
#include "hospital/opd/opd_save.h"
#include "hospital/receipts/receipt_save.h"
#include "payroll/salary/frmmsl.h"
#include "payroll/salary/contributions.h"
#include "payroll/salary/salary_save.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"
#include "program.h"
#include "stocked.h"
#include "sweepwalk.h"
#include "trading/counter/kot_store.h"
#include "trading/counter/older_return_store.h"
#include "trading/bill/bill_store.h"
#include "trading/vat/vat_bill.h"
#include "typedgstbill.h"
#include "typedvatbill.h"
#include "typedvoucher.h"
#include "years/year_store.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlField>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>
#include <gtest/gtest.h>

namespace sweeploaded_test {

using namespace sweepwalk;
using namespace trading;

// The document flow of a form: the number box's own.
DocumentFlow* flowOf(Form* f)
{
    for (QObject* o : f->findChildren<QObject*>())
        if (auto* flow = dynamic_cast<DocumentFlow*>(o))
            return flow;
    return nullptr;
}

// What changed between two readings of every row: each table whose rows differ, with
// the rows only one side has.
QStringList differences(const QMap<QString, QList<QStringList>>& before, const QMap<QString, QList<QStringList>>& after)
{
    QStringList out;
    QSet<QString> tables;
    for (const QString& t : before.keys() + after.keys())
        tables.insert(t);
    for (const QString& t : tables) {
        const QList<QStringList> a = before.value(t), b = after.value(t);
        if (a == b)
            continue;
        for (const QStringList& row : a)
            if (!b.contains(row))
                out << t + QStringLiteral(" lost: ") + row.join(QLatin1Char(' '));
        for (const QStringList& row : b)
            if (!a.contains(row))
                out << t + QStringLiteral(" got: ") + row.join(QLatin1Char(' '));
    }
    out.sort();
    return out;
}

// A document form and its stored document.
struct Case
{
    const char* form;
    // The clerk's way to the loaded document from the focus the form gives; unset: a click
    // into the number box, its text selected and "1" typed over it, Enter.
    std::function<void(Program&, Form*)> load = nullptr;
    // The clerk's unchanged save of the loaded document, with the answers to its
    // questions; unset: SAVE clicked, No to the print it offers.
    std::function<void(Program&, Form*)> resave = nullptr;
    // The stored document's number: the VAT bills share their number series with the GST
    // bills of their kind, the hospital receipts theirs with the receipt vouchers, so that
    // they stand second.
    const char* number = "1";
    // Why the form saves no loaded document again (its save makes a document of another
    // kind); unset: it does.
    const char* noResave = nullptr;
    // A text the loaded document shows in a box or a grid cell, for a form whose own
    // loaders show a stored document the flow does not number; unset: the flow shows
    // the document loaded.
    const char* shows = nullptr;
    // For such a form, the boxes whose texts name the document to open (no work),
    // blank-separated.
    const char* numberBox = nullptr;
    // The state of a further stocked document of the form (stockedStates()); unset: the
    // form's first.
    const char* state = nullptr;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.form; }
std::string caseName(const Case& c) { return c.state ? std::string(c.form) + '_' + c.state : std::string(c.form); }

// The number typed over the number box's text, reached as reachNumberBox reaches it;
// then Enter.
void typeNumber(QLineEdit* box, const QString& number)
{
    ASSERT_TRUE(reachNumberBox(box)) << "the number box is out of reach: the keyboard is on "
                                     << describe(QApplication::focusWidget());
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    typeIntoFocus(number);
    pressEnter(box);
    settle();
}

// The report card of admission 1: its number typed from the focus the form gives.
void firstCard(Program&, Form*)
{
    typeIntoFocus(QStringLiteral("1\n"));
    settle();
}

// SAVE clicked with these answers to the questions it asks.
std::function<void(Program&, Form*)> saveClicked(std::deque<MessageBox::Answer> answers, const char* caption = "SAVE")
{
    return [answers, caption](Program& p, Form* f) {
        QPushButton* save = buttonOf(f, caption);
        ASSERT_NE(save, nullptr) << "no " << caption << " button in sight";
        p.env.msgs.answers = answers;
        QTest::mouseClick(save, Qt::LeftButton);
        settle();
    };
}

// Enter in the box that saves (a bill's payment, the counter's last percent), reached
// by Enter from `from` where that is given, else as enterAlongTo reaches it, with these
// answers to the questions it asks.
std::function<void(Program&, Form*)> enterIn(const char* name, std::deque<MessageBox::Answer> answers,
                                              const char* from = nullptr)
{
    return [name, answers, from](Program& p, Form* f) {
        auto* box = f->findChild<QLineEdit*>(QLatin1String(name));
        ASSERT_NE(box, nullptr) << name;
        // Where the box takes no click (the payment follows its account), from that box on.
        if (from) {
            auto* start = f->findChild<QLineEdit*>(QLatin1String(from));
            ASSERT_NE(start, nullptr) << from;
            // Leaving a date box goes on to the next box whatever the click: the clerk
            // clicks again.
            for (int click = 0; click < 3 && !start->hasFocus(); ++click)
                QTest::mouseClick(start, Qt::LeftButton);
            for (int i = 0; i < 8 && !box->hasFocus() && QApplication::focusWidget(); ++i)
                pressEnter();
        }
        ASSERT_TRUE(box->hasFocus() || enterAlongTo(box)) << "the chain does not reach " << name;
        p.env.msgs.answers = answers;
        pressEnter(box);
        settle();
    };
}

// Whether a box or a grid's cell of the form shows the text.
bool showsText(Form* f, const QString& text)
{
    for (QLineEdit* box : f->findChildren<QLineEdit*>())
        if (box->isVisible() && box->text() == text)
            return true;
    for (QAbstractItemView* grid : f->findChildren<QAbstractItemView*>()) {
        const QAbstractItemModel* m = grid->model();
        for (int r = 0; grid->isVisible() && m && r < m->rowCount(); ++r)
            for (int col = 0; col < m->columnCount(); ++col)
                if (m->index(r, col).data().toString().trimmed() == text)
                    return true;
    }
    return false;
}

// Whether the form shows the case's stored document.
bool showsStored(const Case& c, Form* f)
{
    DocumentFlow* flow = flowOf(f);
    if (c.shows)
        return showsText(f, QLatin1String(c.shows));
    return flow && flow->shown().isLoaded() && flow->shown().names(QLatin1String(c.number));
}

// The stored document onto the form by the case's keys.
void loadStored(Program& p, const Case& c, Form* f)
{
    DocumentFlow* flow = flowOf(f);
    ASSERT_TRUE(flow || (c.load && c.shows)) << "no document flow";
    if (c.load) {
        c.load(p, f);
    } else {
        // A form that opens on its search panel shows the document's boxes by NEW.
        for (SearchPanel* panel : f->findChildren<SearchPanel*>())
            if (QPushButton* fresh = panel->isVisible() && QApplication::focusWidget() != flow->parent() ? buttonOf(panel, "NEW") : nullptr) {
                QTest::mouseClick(fresh, Qt::LeftButton);
                settle();
                break;
            }
        auto* box = qobject_cast<QLineEdit*>(flow->parent());
        ASSERT_NE(box, nullptr);
        typeNumber(box, QLatin1String(c.number));
    }
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(showsStored(c, f)) << "not loaded: " << p.env.msgs.texts().join(" | ").toStdString();
}

// The lab bill's stored bill 1: the supervisor password set for the installation, F10
// in Name and the password open the number box, where 1 is typed.
void labBillOne(Program& p, Form* f)
{
    auto* number = f->findChild<QLineEdit*>(QStringLiteral("TXTKOT"));
    ASSERT_NE(number, nullptr);
    // Opened once, the box stays open while the screen is.
    if (!number->isEnabled()) {
        p.env.exec("UPDATE RPT SET DPASS = ?", {passwordhash::hash("Boss1")});
        auto* name = f->findChild<QLineEdit*>(QStringLiteral("txtname"));
        ASSERT_NE(name, nullptr);
        QTest::mouseClick(name, Qt::LeftButton);
        QTest::keyClick(name, Qt::Key_F10);
        typeIntoFocus(QStringLiteral("Boss1\n"));
        settle();
        ASSERT_TRUE(number->hasFocus());
    }
    typeNumber(number, QStringLiteral("1"));
}

const Case Cases[] = {
    {"FRMBILL", labBillOne, saveClicked({MessageBox::No}, "PRINT")},
    {"FRMNKOTO", nullptr, enterIn("TXTPAYMENT", {MessageBox::Yes, MessageBox::No, MessageBox::No})},
    {"FRMPAY"},
    {"FRMJVNAD"},
    {"FRMCNAD"},
    {"FRMREC"},
    {"FRMPUR2", nullptr, enterIn("TXTPAYMENT", {MessageBox::Yes, MessageBox::No})},
    {"fmsale", nullptr, enterIn("TXTTXP", {MessageBox::Yes, MessageBox::No})},
    {"FRMKOT"},
    {"FRMNKOTOE", nullptr, nullptr, "1", "its save stores the other charges typed as a bill of their own: the loaded bill is cancelled or deleted here"},
    {"FRMNKOTR", nullptr, enterIn("TXTPAYMENT", {MessageBox::Yes, MessageBox::No}), "2"},
    {"FRMAC"},
    {"FRMNKOT", nullptr, enterIn("TXTBKDT", {MessageBox::Yes, MessageBox::No, MessageBox::No}, "TXTDISP")},
    {"FRMNKOTE", nullptr, enterIn("TXTPAYMENT", {MessageBox::Yes, MessageBox::No, MessageBox::No}, "TXTPAYMOD")},
    {"FRMHIST", nullptr, nullptr, "1", nullptr, "PARACETAMOL"},
    {"FRMMSL", thisMonth, nullptr, "1", nullptr, "RAJU", "txtyr TXT_ECODE"},
    {"FRMRESULT", firstCard, nullptr, "1", nullptr, "78", "TXTCODE"},
    {"FRMPRR2", nullptr, enterIn("TXTPAYMENT", {MessageBox::Yes, MessageBox::No})},
    {"FRMSRR2", nullptr, enterIn("TXTPAYMENT", {MessageBox::Yes, MessageBox::No})},
    {"FRMPURN", nullptr, enterIn("TXTPAYMENT", {MessageBox::Yes, MessageBox::No}), "2"},
    {"FRMSRRN", nullptr, enterIn("TXTPAYMENT", {MessageBox::Yes, MessageBox::No}), "2"},
    {"FRMPRRN", nullptr, enterIn("TXTPAYMENT", {MessageBox::Yes, MessageBox::No}), "2"},
    {"FRMPRRAD", nullptr, enterIn("TXTTXP", {MessageBox::Yes, MessageBox::No})},
    {"r", nullptr, enterIn("TXTTXP", {MessageBox::Yes, MessageBox::No})},
    {"FRMJVADD"},
    {"FRMCNADD"},
};

// A finding of the loaded sweep left open: the form, a part of the finding's text, the
// reason.
struct Known
{
    const char* form;
    const char* finding;
    const char* reason;
};
const Known knownFindings[] = {
    {"FRMKOT", "cell read the text as another figure: DataGrid1 \"",
     "a kitchen order line of an item of the item master takes its rate from the master again at every edit, over what "
     "was typed, and its amount from that rate, as the order's screen is specified: a typed rate the amount limit "
     "takes goes back to the master's price"},
    {"FRMMSL", "SAVE stored what Enter refused",
     "the salary row's boxes edit one grid row, which ENTRY CONFIRMED refuses to take; SAVE stores the month's grid "
     "again while a row box holds the refused text: left to the payroll lane, whose screen this is"},
    {"FRMMSL", "stored none of the figure the box reads",
     "the salary row's boxes edit one grid row, taken into the month's grid only by ENTRY CONFIRMED; SAVE stores the "
     "month's grid as it stands, without what the row boxes hold: left to the payroll lane, whose screen this is"},
};

// The figures a document form shows that are no money, each widget with its reason: a
// number, a code, a quantity, a percent, a count of days (the widget's name where a
// finding's text stands). Any other label or box in sight that shows a figure, whole or
// not, is money written past the one money setter.
const Known nonMoneyFigures[] = {
    {"FRMNKOTO", "TXTKOT", "the document's number"},
    {"FRMNKOTOE", "TXTKOT", "the document's number"},
    {"FRMNKOT", "TXTKOT", "the document's number"},
    {"FRMNKOTE", "TXTKOT", "the document's number"},
    {"FRMPAY", "TXTKOT", "the document's number"},
    {"FRMJVNAD", "TXTKOT", "the document's number"},
    {"FRMCNAD", "TXTKOT", "the document's number"},
    {"FRMREC", "TXTKOT", "the document's number"},
    {"FRMJVADD", "TXTKOT", "the document's number"},
    {"FRMCNADD", "TXTKOT", "the document's number"},
    {"FRMPUR2", "TXTKOT", "the document's number"},
    {"FRMPRR2", "TXTKOT", "the document's number"},
    {"FRMSRR2", "TXTKOT", "the document's number"},
    {"FRMPURN", "TXTKOT", "the document's number"},
    {"FRMPRRN", "TXTKOT", "the document's number"},
    {"FRMSRRN", "TXTKOT", "the document's number"},
    {"FRMPRRAD", "TXTKOT", "the document's number"},
    {"r", "TXTKOT", "the document's number"},
    {"fmsale", "TXTKOT", "the document's number"},
    {"FRMNKOTR", "TXTKOT", "the document's number"},
    {"FRMKOT", "txtkot", "the order's number"},
    {"FRMNKOT", "TXTDISP", "the discount percent"},
    {"FRMNKOTE", "TXTDISP", "the discount percent"},
    {"FRMPRRAD", "TXTDISP", "the discount percent"},
    {"r", "TXTDISP", "the discount percent"},
    {"fmsale", "TXTDISP", "the discount percent"},
    {"FRMPURN", "TXTDISP", "the discount percent"},
    {"FRMPRRN", "TXTDISP", "the discount percent"},
    {"FRMSRRN", "TXTDISP", "the discount percent"},
    {"FRMPRRAD", "TXTTXP", "the VAT percent"},
    {"r", "TXTTXP", "the VAT percent"},
    {"fmsale", "TXTTXP", "the VAT percent"},
    {"FRMPURN", "TXTTXP", "the VAT percent"},
    {"FRMPRRN", "TXTTXP", "the VAT percent"},
    {"FRMSRRN", "TXTTXP", "the VAT percent"},
    {"FRMNKOTO", "TXTMOB", "the patient's mobile number"},
    {"FRMNKOTO", "TXTBANK", "the patient's weight, a note"},
    {"FRMNKOT", "TXTADMNO", "the admission's number"},
    {"FRMNKOT", "TXTROLL", "the bed, a code"},
    {"FRMNKOTE", "TXTADMNO", "the admission's number"},
    {"FRMNKOTR", "TXTCODE", "the admission's number"},
    {"FRMAC", "TXTCODE", "the admission's number"},
    {"FRMAC", "TXTROLL", "the bed, a code"},
    {"FRMAC", "TXTBDT", "the patient's age"},
    {"FRMAC", "txthper", "the advance noted at admission: a note the books never count (an advance is taken as a receipt)"},
    {"FRMHIST", "TXTADMNO", "the admission's number"},
    {"FRMHIST", "TXT_BILL", "the bill's number"},
    {"FRMMSL", "txtyr", "the year"},
    {"FRMRESULT", "TXTCODE", "the admission's number"},
    {"FRMRESULT", "TXTROLL", "the roll number"},
    {"FRMRESULT", "TXTBDT", "the date of birth as the admission holds it"},
    {"FRMRESULT", "txthr1", "the rank in class"},
    {"FRMBILL", "TXTKOT", "the bill's number"},
    {"FRMBILL", "TXTREF", "the reference number"},
    {"FRMBILL", "lblrefpp", "the reference number proposed"},
    {"FRMBILL", "TXTMOB", "the patient's mobile number"},
    {"FRMBILL", "txtage", "the patient's age"},
};

// The labels and boxes in sight of the form, neither marked as money nor named by its row
// of nonMoneyFigures, that show a figure (whole, grouped, with a fraction or in exponent
// form), each as "form: name \"text\"".
QStringList unmarkedFigures(Form* f, const QString& form)
{
    static const QRegularExpression figure(QStringLiteral("^[-+]?[\\d,]*\\d(\\.\\d*)?(e[+-]?\\d+)?$"),
                                           QRegularExpression::CaseInsensitiveOption);
    const auto excused = [&form](const QString& name) {
        return std::any_of(std::begin(nonMoneyFigures), std::end(nonMoneyFigures), [&](const Known& n) {
            return form == QLatin1String(n.form) && name == QLatin1String(n.finding);
        });
    };
    QStringList out;
    const auto check = [&](const QWidget* w, const QString& text) {
        const QString t = text.trimmed();
        if (!w->isVisibleTo(f) || wholefigure::holdsMoney(w) || !figure.match(t).hasMatch())
            return;
        // A widget without a name is named by its kind and the named widget it stands in.
        QString name = w->objectName();
        if (name.isEmpty()) {
            const QWidget* in = w->parentWidget();
            while (in && in->objectName().isEmpty())
                in = in->parentWidget();
            name = QStringLiteral("a %1 in %2").arg(QLatin1String(w->metaObject()->className()),
                                                     in ? in->objectName() : QStringLiteral("the form"));
        }
        if (!excused(name))
            out << QStringLiteral("%1: %2 \"%3\"").arg(form, name, t);
    };
    for (const QLabel* l : f->findChildren<QLabel*>())
        check(l, l->text());
    for (const QLineEdit* b : f->findChildren<QLineEdit*>())
        if (!qobject_cast<const DateBox*>(b))
            check(b, b->text());
    return out;
}

class SweepLoaded : public ::testing::TestWithParam<Case>, protected SweepWalk
{
protected:
    QString form() const override { return QLatin1String(GetParam().form); }
    // The text typed into the number box names a document to open: it is no work.
    bool closesQuietly() const override
    {
        return !m_typedBox.isEmpty() && m_numberBox.split(QLatin1Char(' ')).contains(m_typedBox);
    }
    bool known(const QString& finding) const
    {
        return std::any_of(std::begin(knownFindings), std::end(knownFindings), [&](const Known& k) {
            return k.form && form() == QLatin1String(k.form) && finding.contains(QLatin1String(k.finding));
        });
    }
    QString m_numberBox;
    // The findings no row of knownFindings leaves open.
    QStringList openFindings() const
    {
        QStringList open;
        for (const QString& fnd : m_findings)
            if (!known(fnd))
                open << fnd;
        return open;
    }

    // Opened as its opener opens it, in front, with the stored document loaded by keys
    // and what the load said put away; null after a failure that says why.
    Form* openLoaded(Stocked& s)
    {
        settle();
        s.p.env.msgs.clear();
        s.p.env.msgs.questionsAnswerNo = true;
        Form* f = openForm(s);
        if (!f || !f->isVisible()) {
            ADD_FAILURE() << "does not open: " << s.p.env.msgs.texts().join(" | ").toStdString();
            return nullptr;
        }
        m_numberBox = flowOf(f) ? flowOf(f)->parent()->objectName() : QLatin1String(GetParam().numberBox);
        loadStored(s.p, GetParam(), f);
        s.p.env.msgs.clear();
        return ::testing::Test::HasFatalFailure() ? nullptr : f;
    }
    // Opened as its opener opens it, in front.
    Form* openForm(Stocked& s)
    {
        open(s.p);
        settle();
        Form* opened = forms().loaded(form());
        if (opened && opened->isVisible() && (opened->subWindow() || opened->isWindow()))
            Program::activate(opened->subWindow() ? static_cast<QWidget*>(s.mm) : opened);
        settle();
        return opened;
    }
};

TEST_P(SweepLoaded, AStoredDocumentLoadedSavesAgainAsItWasAndRefusesAtTheBox)
{
    const Case& c = GetParam();
    Stocked s;
    Program& p = s.p;
    ASSERT_NE(s.mm, nullptr);
    ASSERT_FALSE(HasFatalFailure());
    settle();
    for (const QString& name : forms().factories().keys())
        if (forms().isLoaded(name))
            m_before.insert(name);
    p.env.msgs.clear();
    p.env.msgs.questionsAnswerNo = true;

    Form* f = openForm(s);
    ASSERT_TRUE(f && f->isVisible()) << "does not open: " << p.env.msgs.texts().join(" | ").toStdString();
    m_before.remove(form());

    // The stored document, loaded by keys.
    DocumentFlow* flow = flowOf(f);
    ASSERT_TRUE(flow || (c.load && c.shows)) << "no document flow";
    m_numberBox = flow ? flow->parent()->objectName() : QLatin1String(c.numberBox);
    loadStored(p, c, f);
    ASSERT_FALSE(HasFatalFailure());
    const QStringList saidOnLoad = p.env.msgs.texts();
    // Every figure the screen marks as money, as the loaded document shows it: in the one
    // money text, whole in its room.
    EXPECT_EQ(moneyshown::faults(f), QStringList());
    EXPECT_EQ(unmarkedFigures(f, form()), QStringList());

    // Saved again unchanged: every row as it was.
    QStringList saidOnSave;
    if (!c.noResave) {
        const QMap<QString, QList<QStringList>> before = everyRow();
        const qint64 written = changesMade();
        p.env.msgs.clear();
        (c.resave ? c.resave : saveClicked({MessageBox::No}))(p, f);
        ASSERT_FALSE(HasFatalFailure());
        saidOnSave = p.env.msgs.texts();
        EXPECT_NE(changesMade(), written) << "the save wrote nothing: " << saidOnSave.join(" | ").toStdString();
        EXPECT_EQ(differences(before, everyRow()), QStringList()) << "said: " << saidOnSave.join(" | ").toStdString();
    }
    std::fprintf(stderr, "LOADED %s: said on load: %s; on save: %s\n", qPrintable(form()),
                 qPrintable(saidOnLoad.join(QStringLiteral(" | "))), qPrintable(saidOnSave.join(QStringLiteral(" | "))));

    // The walk over the loaded document (where the save went on to a new one, loaded
    // again, after the form is closed and opened again where its number box is out of
    // reach), every question answered No.
    p.env.msgs.clear();
    p.env.msgs.answers.clear();
    if (forms().isLoaded(form()) && !showsStored(c, f)) {
        if (!c.load && !reachNumberBox(qobject_cast<QLineEdit*>(flowOf(f)->parent()))) {
            ASSERT_TRUE(closeWindow(f)) << "the form does not close after its save";
            settle();
            f = openForm(s);
            ASSERT_TRUE(f && f->isVisible());
        }
        loadStored(p, c, f);
        ASSERT_FALSE(HasFatalFailure());
        p.env.msgs.clear();
    }
    if (Form* front = forms().loaded(form()); front && front->isVisible()) {
        m_stored = rowCounts();
        m_changes = changesMade();
        typeEverywhere(p, front);
    } else {
        finding(QStringLiteral("the form is gone after its save"));
    }
    if (!p.main())
        finding(QStringLiteral("the program ended"));
    checkNothingStored();
    for (const QString& stopText : m_stops)
        std::fprintf(stderr, "STOP %s: %s\n", qPrintable(form()), qPrintable(stopText));
    std::fprintf(stderr, "SWEPT %s loaded: %d controls, %d cells typed, %d boxes (%d number), typed into %s, %d questions\n",
                 qPrintable(form()), m_reached, m_cells, m_boxes, m_numberBoxes,
                 m_typedBox.isEmpty() ? "no box" : qPrintable(m_typedBox), m_questions);
    if (qEnvironmentVariableIsSet("HD_SWEEP_MESSAGES"))
        for (const auto& m : p.env.msgs.shown)
            std::fprintf(stderr, "SAID %s: %s\n", qPrintable(m.front), qPrintable(m.text));
    QStringList open;
    for (const QString& fnd : m_findings) {
        std::fprintf(stderr, "SWEEP %s loaded: %s\n", qPrintable(form()), qPrintable(fnd));
        if (!known(fnd))
            open << fnd;
    }
    EXPECT_EQ(open, QStringList()) << open.join(QLatin1Char('\n')).toStdString();
}

// Loaded document forms whose grid lines, typed over, may go without a question, each
// with the reason (an entry without a form stands for none); a row no way out needs fails.
const Known gridQuietLoaded[] = {
    {nullptr, nullptr, nullptr},
};

// The stored document loaded by keys, then "7" typed into the first line of its grid in
// sight (a text column, else a number column) and every way out answered as keeps the
// work: each asks before the typed line goes, and No keeps it.
TEST_P(SweepLoaded, EveryWayOutAsksOverATypedGridCellOfTheLoadedDocument)
{
    Stocked s;
    ASSERT_NE(s.mm, nullptr);
    Form* f = openLoaded(s);
    ASSERT_NE(f, nullptr);
    const bool quietOk = std::any_of(std::begin(gridQuietLoaded), std::end(gridQuietLoaded),
                                     [&](const Known& k) { return k.form && form() == QLatin1String(k.form); });
    const QStringList cells = cellsInSight(f);
    const std::function<QString()> cell = typeGridCell(s.p, f, true);
    if (!cell && !cells.isEmpty())
        finding(QStringLiteral("no grid cell in sight keeps a typed \"7\", so no way out is tried over a line: ")
                + cells.join(QStringLiteral(", ")));
    checkGridStepTook(bool(cell));
    if (cell)
        waysOut(s.p, f, cell, quietOk);
    if (quietOk && !m_closedQuietly)
        finding(QStringLiteral("its row in gridQuietLoaded is stale: no way out closed it quietly"));
    std::fprintf(stderr, "GRID WAYS OUT %s loaded: %s, %d questions\n", qPrintable(form()),
                 cell ? qPrintable(m_typedBox) : "the form shows no grid", m_questions);
    const QStringList open = openFindings();
    EXPECT_EQ(open, QStringList()) << open.join(QLatin1Char('\n')).toStdString();
}

// The stored document loaded by keys, "12x" typed into each number box in sight and
// SAVE clicked with Yes to its questions: nothing is stored. Then each box given a figure
// of its own and SAVE: where the save writes, every figure a box reads stands in a row.
TEST_P(SweepLoaded, ASaveOverARefusedFigureStoresNothingAndAValidOneWhatTheBoxesRead)
{
    Stocked s;
    ASSERT_NE(s.mm, nullptr);
    Form* f = openLoaded(s);
    ASSERT_NE(f, nullptr);
    m_stored = rowCounts();
    m_changes = changesMade();
    savesAfterRefusals(s.p, f);
    std::fprintf(stderr, "SAVES %s loaded: %d over a refused figure; %d figures compared after %d valid saves\n",
                 qPrintable(form()), m_refusedSaves, m_figuresCompared, m_validSaves);
    const QStringList open = openFindings();
    EXPECT_EQ(open, QStringList()) << open.join(QLatin1Char('\n')).toStdString();
}

// Forms whose stored document the check below does not load again after a save that
// wrote, each with the reason: the boxes after it are tried on the screen the save left.
const Known notReloaded[] = {
    {"FRMHIST", "", "the discharge summary's save keeps the screen as it stands: the summary saved is still on it"},
    {"FRMNKOTE", "", "after the save and its print the keyboard stays in the patient's boxes, below the bill number"},
};

// The stored document loaded by keys, "12x" and "99999999999" typed into each box in sight
// and each cell of its first line: where Enter takes the text without a word, SAVE with
// Yes to its questions does not refuse it either.
TEST_P(SweepLoaded, WhatEnterTakesInABoxOrACellSaveDoesNotRefuse)
{
    Stocked s;
    ASSERT_NE(s.mm, nullptr);
    Form* f = openLoaded(s);
    ASSERT_NE(f, nullptr);
    m_stored = rowCounts();
    m_changes = changesMade();
    if (std::none_of(std::begin(notReloaded), std::end(notReloaded),
                     [&](const Known& k) { return form() == QLatin1String(k.form); }))
    m_reload = [this, &s](Form* form) {
        Program::activate(form->subWindow() ? static_cast<QWidget*>(s.mm) : form);
        settle();
        loadStored(s.p, GetParam(), form);
        settle();
    };
    savesWhatEnterTook(s.p, f);
    std::fprintf(stderr, "TAKEN %s loaded: %d saves over a text Enter took\n", qPrintable(form()), m_takenSaves);
    const QStringList open = openFindings();
    EXPECT_EQ(open, QStringList()) << open.join(QLatin1Char('\n')).toStdString();
}

// The stored documents' own names: a new document shows none of them in a box.
const QStringList StoredNames = {QStringLiteral("ACME TRADERS"), QStringLiteral("ACME STORES"), QStringLiteral("RAM O'NEIL"),
                                 QStringLiteral("SITA O'BRIEN"), QStringLiteral("GITA RAO")};

// Loaded documents whose new document after the save keeps something of the loaded one,
// each with the reason (an entry without a form stands for none): the form, a part of the
// finding, the reason.
const Known newAfterLoadedOpen[] = {
    {"FRMHIST", "shows the saved document's",
     "the discharge summary's save keeps the screen as it stands, the blanks its save fills included, so that its "
     "PRINT prints the summary saved; it proposes no number, and the next summary starts from an admission picked"},
};

// The stored document of an earlier day loaded by keys and saved again as the clerk saves
// it; the new document the screen then offers is dated today and shows nothing of the
// stored one (no party, no patient, in no box), and is walked as the sweep walks every
// form.
TEST_P(SweepLoaded, TheNewDocumentAfterASavedOneOfAnEarlierDayStartsAfresh)
{
    const Case& c = GetParam();
    if (c.noResave)
        GTEST_SKIP() << c.noResave;
    Stocked s;
    ASSERT_NE(s.mm, nullptr);
    for (const QString& name : forms().factories().keys())
        if (forms().isLoaded(name))
            m_before.insert(name);
    Form* f = openLoaded(s);
    ASSERT_NE(f, nullptr);
    m_before.remove(form());
    ASSERT_LT(Stocked::earlierDay(), QDate::currentDate()) << "the working year holds no day before today";
    s.p.env.msgs.clear();
    (c.resave ? c.resave : saveClicked({MessageBox::No}))(s.p, f);
    ASSERT_FALSE(HasFatalFailure());
    closePreviews();
    settle();
    s.p.env.msgs.clear();
    s.p.env.msgs.answers.clear();
    s.p.env.msgs.questionsAnswerNo = true;
    f = forms().loaded(form());
    DocumentFlow* flow = f ? flowOf(f) : nullptr;
    if (!f || !f->isVisible() || !flow || flow->shown().isLoaded()) {
        std::fprintf(stderr, "NEW AFTER LOADED %s: the screen offers no new document after the save\n", qPrintable(form()));
        return;
    }
    const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    for (DateBox* d : f->findChildren<DateBox*>())
        if (d->isVisible() && Form::of(d) == f && d->date().isValid() && d->date() != QDate::currentDate()
            && d->date() == Stocked::earlierDay())
            finding(QStringLiteral("the new document's %1 shows the saved document's day %2, not today %3")
                        .arg(d->objectName(), d->text(), today));
    for (QLineEdit* box : f->findChildren<QLineEdit*>())
        if (box->isVisible() && Form::of(box) == f
            && std::any_of(StoredNames.begin(), StoredNames.end(), [&](const QString& n) { return box->text().contains(n); }))
            finding(QStringLiteral("the new document's %1 shows the saved document's \"%2\"").arg(box->objectName(), box->text()));
    m_stored = rowCounts();
    m_changes = changesMade();
    typeEverywhere(s.p, f);
    if (!s.p.main())
        finding(QStringLiteral("the program ended"));
    checkNothingStored();
    std::fprintf(stderr, "NEW AFTER LOADED %s: %d controls, %d cells typed, %d boxes (%d number)\n", qPrintable(form()),
                 m_reached, m_cells, m_boxes, m_numberBoxes);
    QStringList open;
    for (const QString& fnd : m_findings) {
        std::fprintf(stderr, "SWEEP %s new after loaded: %s\n", qPrintable(form()), qPrintable(fnd));
        const bool listed = std::any_of(std::begin(newAfterLoadedOpen), std::end(newAfterLoadedOpen), [&](const Known& k) {
            return k.form && form() == QLatin1String(k.form) && fnd.contains(QLatin1String(k.finding));
        });
        if (!known(fnd) && !listed)
            open << fnd;
    }
    for (const Known& k : newAfterLoadedOpen)
        if (k.form && form() == QLatin1String(k.form)
            && std::none_of(m_findings.begin(), m_findings.end(), [&](const QString& fnd) { return fnd.contains(QLatin1String(k.finding)); }))
            open << QStringLiteral("its row in newAfterLoadedOpen is stale: no finding is \"%1\"").arg(QLatin1String(k.finding));
    EXPECT_EQ(open, QStringList()) << open.join(QLatin1Char('\n')).toStdString();
}

// Where a figure stands in a number column of any file: "file:table.column" for each
// cell that holds `value` as a number.
QStringList numberCellsHolding(qint64 value)
{
    QStringList out;
    QSet<QString> files;
    for (QSqlDatabase db : {db::employee(), db::data(), db::empl()}) {
        if (!db.isOpen() || files.contains(db.databaseName()))
            continue;
        files.insert(db.databaseName());
        for (const QString& table : db.tables()) {
            const QSqlRecord columns = db.record(table);
            for (int i = 0; i < columns.count(); ++i) {
                QSqlQuery q(db);
                q.prepare(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE typeof(\"%2\") IN ('integer', 'real') "
                                         "AND \"%2\" = ?")
                              .arg(table, columns.fieldName(i)));
                q.addBindValue(value);
                if (q.exec() && q.next() && q.value(0).toInt() > 0)
                    out << QFileInfo(db.databaseName()).fileName() + QLatin1Char(':') + table + QLatin1Char('.')
                               + columns.fieldName(i);
            }
        }
    }
    return out;
}

// Loaded forms where no text, code or choice box can be given a figure and saved, each
// with the reason (an entry without a form stands for none).
const Known nothingSavedLoaded[] = {
    {"FRMPAY", nullptr, "a voucher's only box in sight is its number: its texts are the lines' accounts in its grid"},
    {"FRMJVNAD", nullptr, "a voucher's only box in sight is its number: its texts are the lines' accounts in its grid"},
    {"FRMCNAD", nullptr, "a voucher's only box in sight is its number: its texts are the lines' accounts in its grid"},
    {"FRMJVADD", nullptr, "a voucher's only box in sight is its number: its texts are the lines' accounts in its grid"},
    {"FRMCNADD", nullptr, "a voucher's only box in sight is its number: its texts are the lines' accounts in its grid"},
    {"FRMNKOTO", nullptr,
     "it saves only by Enter in its payment at the end of its chain, and a figure in its doctor box stops the chain short "
     "of it"},
    {"fmsale", nullptr,
     "it saves only by Enter in its last percent at the end of its chain, and a figure in its text box stops the chain "
     "short of it"},
    {"FRMNKOTOE", nullptr, "its save stores the other charges typed as a bill of their own: the loaded bill is not saved again here"},
};

const char* nothingSaved(const QString& form)
{
    for (const Known& k : nothingSavedLoaded)
        if (k.form && form == QLatin1String(k.form))
            return k.reason;
    return nullptr;
}

// Loaded forms whose text, code or choice boxes feed a number column, each with the
// reason (an entry without a form stands for none): the form, the box, the reason.
const Known textIntoNumbers[] = {
    {nullptr, nullptr, nullptr},
};

// The stored document loaded by keys, then each box in sight that declares a text, a
// code or a choice given a figure of its own by keys, and the document saved (SAVE with
// Yes to its questions, else its own save): a box whose text the save writes into a
// number column is a figure box, whatever it declares. A form where no box was saved so
// fails, unless its row says why.
TEST_P(SweepLoaded, NoTextBoxFeedsANumberColumn)
{
    Stocked s;
    ASSERT_NE(s.mm, nullptr);
    Form* f = openLoaded(s);
    ASSERT_NE(f, nullptr);
    const QString numberBox = m_numberBox;
    qint64 marker = 987601;
    int tried = 0;
    bool resaved = false;
    for (const QString& name : boxesInSight(f)) {
        auto* box = f->findChild<QLineEdit*>(name);
        const QString kind = box ? cellreader::declaredKind(box) : QString();
        if (!box || name == numberBox || !(kind == "text" || kind == "code" || kind == "choice"))
            continue;
        if (!forms().isLoaded(form()))
            break;
        // A box the loaded document shows read-only takes no figure; the next may.
        if (!box->isVisible() || !box->isEnabled() || box->isReadOnly())
            continue;
        ++marker;
        if (!clickInto(box) || QApplication::focusWidget() != box || !clearByKeys(box)
            || !typeIntoFocus(QString::number(marker))) {
                continue;
        }
        settle();
        if (!forms().isLoaded(form()))
            break;
        // Saved as the clerk saves the document: its SAVE in sight with Yes to its
        // questions, else the case's own save (Enter in the box that saves).
        ++tried;
        if (QPushButton* save = saveButton(f)) {
            s.p.env.msgs.questionsAnswerNo = false;
            QTest::mouseClick(save, Qt::LeftButton);
            settle();
        } else if (GetParam().resave && !nothingSaved(form())) {
            // The text taken by Enter as the clerk takes it, then the document saved
            // by its own key; the screen then offers a new document, so this is the
            // form's one box saved.
            pressEnter(box);
            settle();
            if (forms().isLoaded(form()) && !HasFatalFailure())
                GetParam().resave(s.p, f);
            resaved = true;
        } else {
            --tried;
            break;
        }
        s.p.env.msgs.questionsAnswerNo = true;
        closePreviews();
        settle();
        const QStringList columns = numberCellsHolding(marker);
        const bool listed = std::any_of(std::begin(textIntoNumbers), std::end(textIntoNumbers), [&](const Known& k) {
            return k.form && form() == QLatin1String(k.form) && name == QLatin1String(k.finding);
        });
        if (!columns.isEmpty() && !listed)
            finding(QStringLiteral("%1 declares %2, yet the save writes its \"%3\" into the number column %4")
                        .arg(name, kind, QString::number(marker), columns.join(QStringLiteral(", "))));
        if (!forms().isLoaded(form()) || resaved)
            break;
        f = forms().loaded(form());
    }
    std::fprintf(stderr, "TEXT INTO NUMBERS %s loaded: %d boxes saved\n", qPrintable(form()), tried);
    // A form where no box was given its figure and saved has shown nothing: it fails
    // unless its row says why none can be.
    const char* untried = nothingSaved(form());
    if (tried == 0 && !untried)
        finding(QStringLiteral("no text, code or choice box in sight was given a figure and saved"));
    else if (tried > 0 && untried)
        finding(QStringLiteral("its row in nothingSavedLoaded is stale: %1 boxes were saved").arg(tried));
    const QStringList open = openFindings();
    EXPECT_EQ(open, QStringList()) << open.join(QLatin1Char('\n')).toStdString();
}

// Document forms not swept loaded, each with the reason.
const Known notSweptLoaded[] = {
    {nullptr, "", ""},
};

// The registered forms that keep a document flow and that `covered` does not take, each
// made as its opener's show makes it, on the stocked program.
QStringList documentFormsNotCovered(const std::function<bool(const QString&)>& covered)
{
    QStringList left;
    QStringList names = forms().factories().keys();
    names.sort();
    for (const QString& name : names) {
        if (covered(name) || forms().isLoaded(name))
            continue;
        Form* f = nullptr;
        {
            // A form's own load, as its opener's show runs it: what it takes is the program's.
            appstatewatch::ProgramStep step;
            f = forms().get(name);
        }
        if (f && flowOf(f))
            left << name;
        forms().unload(name);
        settle();
    }
    return left;
}

// Every registered form that keeps a document flow is swept loaded, or its row above
// says why not.
TEST(SweepLoadedTables, EveryDocumentFormIsSweptLoadedOrListedWithItsReason)
{
    Stocked s;
    ASSERT_NE(s.mm, nullptr);
    s.p.env.msgs.questionsAnswerNo = true;
    const QStringList unswept = documentFormsNotCovered([](const QString& name) {
        const bool swept = std::any_of(std::begin(Cases), std::end(Cases), [&](const Case& c) { return name == QLatin1String(c.form); });
        const bool listed = std::any_of(std::begin(notSweptLoaded), std::end(notSweptLoaded),
                                        [&](const Known& k) { return k.form && name == QLatin1String(k.form); });
        EXPECT_FALSE(swept && listed) << name.toStdString() << " is swept and listed";
        return swept || listed;
    });
    EXPECT_EQ(unswept, QStringList());
    for (const Known& k : notSweptLoaded) {
        if (k.form) {
            EXPECT_GT(std::strlen(k.reason), 20u) << k.form;
        }
    }
    for (const Known& k : newAfterLoadedOpen)
        if (k.form) {
            EXPECT_TRUE(forms().has(QLatin1String(k.form))) << k.form;
            EXPECT_GT(std::strlen(k.reason), 20u) << k.form;
        }
    for (const Known& k : nothingSavedLoaded)
        if (k.form) {
            EXPECT_TRUE(std::any_of(std::begin(Cases), std::end(Cases), [&](const Case& c) { return std::strcmp(c.form, k.form) == 0; }))
                << k.form;
            EXPECT_GT(std::strlen(k.reason), 20u) << k.form;
        }
    for (const Known& k : gridQuietLoaded)
        if (k.form) {
            EXPECT_GT(std::strlen(k.reason), 20u) << k.form;
        }
    for (const Known& k : knownFindings)
        if (k.form) {
            EXPECT_TRUE(forms().has(QLatin1String(k.form))) << k.form;
            EXPECT_GT(std::strlen(k.reason), 20u) << k.form;
        }
}

INSTANTIATE_TEST_SUITE_P(EveryDocumentForm, SweepLoaded, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.form); });

// Another desk: connections of its own to the program's files, each read seeing only
// what is committed.
class AnotherDesk
{
public:
    AnotherDesk()
    {
        for (const QString& path : {db::dataFilePath(), db::empl().databaseName()}) {
            const QString name = QStringLiteral("sweeploaded-desk-%1").arg(m_names.size());
            m_names << name;
            db::openConnection(name, path);
        }
    }
    ~AnotherDesk()
    {
        for (const QString& name : m_names) {
            QSqlDatabase::database(name, false).close();
            QSqlDatabase::removeDatabase(name);
        }
    }
    QMap<QString, QList<QStringList>> reads() const
    {
        QList<QSqlDatabase> connections;
        for (const QString& name : m_names)
            connections << QSqlDatabase::database(name, false);
        return everyRow(connections);
    }

private:
    QStringList m_names;
};

// A step of a loaded document on its screen and the word that says it is done.
struct Step
{
    const char* name;
    Case document;
    // The clerk's step: a button pressed, or Enter in the box that saves, with the
    // answers to its questions.
    std::function<void(Program&, Form*)> take;
    // A part of the first message shown once the work is done: its success, or the
    // question that follows it (a print); none for a step that says nothing once done,
    // whose every message is then shown before it or after it.
    const char* done;
    // Whether the step changes what is stored (a cancel, a delete); an unchanged re-save
    // changes nothing.
    bool changes;
    const char* user = "ADMIN";
    // The document acted on, where it is not the case's.
    const char* number = nullptr;
};
void PrintTo(const Step& st, std::ostream* os) { *os << st.name; }

// The case of a form.
const Case& caseOf(const char* form)
{
    for (const Case& c : Cases)
        if (std::strcmp(c.form, form) == 0)
            return c;
    ADD_FAILURE() << "no case for " << form;
    return Cases[0];
}

// Its own save, as the loaded sweep saves it.
Step saved(const char* name, const char* form, const char* done, bool changes = false)
{
    const Case& c = caseOf(form);
    return {name, c, c.resave ? c.resave : saveClicked({MessageBox::No}), done, changes};
}
// A button whose question is answered Yes, the print after it No.
Step pressed(const char* name, const char* form, const char* caption, const char* done, const char* user = "ADMIN",
             const char* number = nullptr)
{
    return {name, caseOf(form), saveClicked({MessageBox::Yes, MessageBox::No}, caption), done, true, user, number};
}

const Step Steps[] = {
    saved("OpdBillSave", "FRMNKOTO", "PRINT INVOICE"),
    pressed("OpdBillCancelOnTheBill", "FRMNKOTO", "CANCELLED", "CANCEL SUCCESSFULY", "SUPERVISOR"),
    pressed("OpdBillCancel", "FRMNKOTOE", "CANCELLED", nullptr, "SUPERVISOR"),
    pressed("OpdBillDelete", "FRMNKOTOE", "DELETE", nullptr),
    saved("PaymentSave", "FRMPAY", "PRINT PAYMENT VOUCHER"),
    pressed("PaymentDelete", "FRMPAY", "DELETE", "IS DELETED"),
    pressed("PaymentCancel", "FRMPAY", "CANCEL", "IS CANCELLED"),
    pressed("JournalDelete", "FRMJVNAD", "DELETE", "DELETED SUCCESSFULY"),
    pressed("JournalCancel", "FRMJVNAD", "CANCEL", "CANCEL SUCCESSFULY"),
    pressed("ContraDelete", "FRMCNAD", "DELETE", "DELETED SUCCESSFULY"),
    pressed("ContraCancel", "FRMCNAD", "CANCEL", "CANCEL SUCCESSFULY"),
    pressed("ReceiptVoucherDelete", "FRMREC", "DELETE", "DELETED SUCCESSFULY"),
    pressed("ReceiptVoucherCancel", "FRMREC", "CANCEL", "CANCEL SUCCESSFULY"),
    saved("GstPurchaseSave", "FRMPUR2", "SAVED"),
    pressed("GstPurchaseDelete", "FRMPUR2", "DELETE", "HASBEEN DELETED", "MANAGER"),
    saved("GstPurchaseReturnSave", "FRMPRR2", "PRINT INVOICE"),
    pressed("GstPurchaseReturnDelete", "FRMPRR2", "DELETE", "DELETED", "MANAGER"),
    saved("GstSalesReturnSave", "FRMSRR2", "PRINT INVOICE"),
    pressed("GstSalesReturnDelete", "FRMSRR2", "DELETE", "DELETED", "MANAGER"),
    saved("VatPurchaseSave", "FRMPURN", "PRINT INVOICE"),
    saved("VatSalesReturnSave", "FRMSRRN", "PRINT"),
    saved("VatPurchaseReturnSave", "FRMPRRN", "PRINT"),
    saved("OlderSalesReturnSave", "r", "PRINT"),
    pressed("OlderSalesReturnDelete", "r", "DELETE", "DELETED"),
    saved("CounterBillSave", "fmsale", "PRINT INVOICE"),
    pressed("CounterBillDelete", "fmsale", "DELETE", "HASBEEN DELETED"),
    saved("KitchenOrderSave", "FRMKOT", "PRINT INVOICE"),
    {"KitchenOrderCancel", caseOf("FRMKOT"), saveClicked({MessageBox::No}, "CANCEL"), "CANCELLED SUCCESFULLY", true},
    saved("AdmissionSave", "FRMAC", "ADMISSION SAVED"),
    pressed("AdmissionDelete", "FRMAC", "DELETE", "DELETED", "ADMIN", "2"),
    saved("IpdBillSave", "FRMNKOT", "PRINT INVOICE"),
    saved("IpdBillReprintSave", "FRMNKOTE", "PRINT INVOICE"),
    pressed("IpdBillCancel", "FRMNKOTE", "CANCELLED", "SUCCESSFULLY"),
    pressed("IpdBillDelete", "FRMNKOTE", "DELETE", "DELETED"),
    saved("ReceiptSave", "FRMNKOTR", "PRINT VOUCHER"),
    saved("DischargeSummarySave", "FRMHIST", "DISCHARGE SUMMARY SAVED"),
    saved("SalaryMonthSave", "FRMMSL", "Salary is Saved Successfuly"),
    saved("ReportCardSave", "FRMRESULT", "Data saved successfully"),
};

// Opens one form as its opener does, as the loaded sweep opens each.
struct FormOpener : SweepWalk
{
    explicit FormOpener(const char* f) : name(QLatin1String(f)) {}
    QString form() const override { return name; }
    using SweepWalk::open;
    QString name;
};

// The form opened as its opener opens it, in front; null when it did not open.
Form* openedAsItsOpenerOpensIt(Stocked& s, const char* name)
{
    FormOpener opener(name);
    opener.open(s.p);
    settle();
    Form* f = forms().loaded(QLatin1String(name));
    if (!f || !f->isVisible())
        return nullptr;
    if (f->subWindow() || f->isWindow())
        Program::activate(f->subWindow() ? static_cast<QWidget*>(s.mm) : f);
    return f;
}

class DoneAfterTheCommit : public ::testing::TestWithParam<Step>
{
};

// Each step's success is said while another desk already reads what it did: every row
// that desk reads while the word is on the screen is the row the step left.
TEST_P(DoneAfterTheCommit, EachSuccessIsSaidWhileAnotherDeskReadsWhatItDid)
{
    const Step& st = GetParam();
    Stocked s(QLatin1String(st.user));
    Program& p = s.p;
    ASSERT_NE(s.mm, nullptr);
    ASSERT_FALSE(HasFatalFailure());
    settle();
    // The form opened as its opener does and the document loaded by keys, as the loaded
    // sweep opens and loads it.
    FormOpener opener(st.document.form);
    opener.open(p);
    settle();
    Form* f = forms().loaded(QLatin1String(st.document.form));
    ASSERT_TRUE(f && f->isVisible()) << "does not open: " << p.env.msgs.texts().join(" | ").toStdString();
    if (f->subWindow() || f->isWindow())
        Program::activate(f->subWindow() ? static_cast<QWidget*>(s.mm) : f);
    Case document = st.document;
    if (st.number)
        document.number = st.number;
    loadStored(p, document, f);
    ASSERT_FALSE(HasFatalFailure());

    const AnotherDesk desk;
    const QMap<QString, QList<QStringList>> before = desk.reads();
    struct Seen
    {
        QString text;
        QMap<QString, QList<QStringList>> rows;
    };
    QList<Seen> seen;
    const auto harnessCheck = p.env.msgs.whileShown;
    p.env.msgs.whileShown = [&](const MessageBoxScript::Shown& m) {
        if (harnessCheck)
            harnessCheck(m);
        seen << Seen{m.text, desk.reads()};
    };
    p.env.msgs.clear();
    st.take(p, f);
    ASSERT_FALSE(HasFatalFailure());
    p.env.msgs.whileShown = harnessCheck;
    const QMap<QString, QList<QStringList>> after = everyRow();
    std::fprintf(stderr, "DONE %s: %s\n", st.name, qPrintable(p.env.msgs.texts().join(QStringLiteral(" | "))));

    if (!st.done) {
        for (const Seen& m : seen)
            EXPECT_TRUE(differences(m.rows, before).isEmpty() || differences(m.rows, after).isEmpty())
                << "\"" << m.text.toStdString() << "\" was said while the step was half done";
        EXPECT_NE(differences(before, after), QStringList()) << "the step changed nothing";
        return;
    }
    const auto done = std::find_if(seen.begin(), seen.end(), [&](const Seen& m) { return m.text.contains(QLatin1String(st.done)); });
    ASSERT_NE(done, seen.end()) << "no \"" << st.done << "\" among: " << p.env.msgs.texts().join(" | ").toStdString();
    EXPECT_EQ(differences(done->rows, after), QStringList()) << "\"" << done->text.toStdString()
                                                             << "\" was said before another desk read the step";
    if (st.changes) {
        EXPECT_NE(differences(before, after), QStringList()) << "the step changed nothing: "
                                                             << p.env.msgs.texts().join(" | ").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDocumentKind, DoneAfterTheCommit, ::testing::ValuesIn(Steps),
                         [](const ::testing::TestParamInfo<Step>& info) { return std::string(info.param.name); });

// The steps a year that has ended does not hold: they post nothing in its books.
const char* const OutsideTheYearsBooks[] = {"KitchenOrderCancel", "AdmissionDelete"};

class AfterTheYearsEnd : public ::testing::TestWithParam<Step>
{
};

// The stocked year ended yesterday: every cancel and delete of one of its documents is
// refused before its question, in words naming the year's end and the year to use, and
// every unchanged re-save passes; neither writes a row, so the books, stock and registers
// to any of its days (the trial balance to its last day among them) read as they did.
TEST_P(AfterTheYearsEnd, AnActOnADocumentOfTheYearWritesNothingAndNamesTheYearToUse)
{
    const Step& st = GetParam();
    Stocked s(QLatin1String(st.user));
    Program& p = s.p;
    ASSERT_NE(s.mm, nullptr);
    ASSERT_FALSE(HasFatalFailure());
    const QDate end = QDate::currentDate().addDays(-1);
    const docguard::YearPeriod year{end.addYears(-1).addDays(1), end};
    ASSERT_LE(year.start, Stocked::earlierDay());
    const int code = app().YearCode;
    p.env.exec(QStringLiteral("UPDATE FFYR SET FDATE1 = ?, FDATE2 = ? WHERE YCODE = ?"), {year.start, year.end, code});
    {
        const appstatewatch::ProgramStep step;
        ASSERT_TRUE(years::selectYear(db::employee(), code));
    }
    settle();
    Form* f = openedAsItsOpenerOpensIt(s, st.document.form);
    ASSERT_NE(f, nullptr) << "does not open: " << p.env.msgs.texts().join(" | ").toStdString();
    Case document = st.document;
    if (st.number)
        document.number = st.number;
    loadStored(p, document, f);
    ASSERT_FALSE(HasFatalFailure());

    const QMap<QString, QList<QStringList>> before = everyRow();
    p.env.msgs.clear();
    st.take(p, f);
    ASSERT_FALSE(HasFatalFailure());
    const QStringList said = p.env.msgs.texts();
    const QStringList changed = differences(before, everyRow());
    if (std::any_of(std::begin(OutsideTheYearsBooks), std::end(OutsideTheYearsBooks),
                    [&](const char* n) { return std::strcmp(n, st.name) == 0; })) {
        EXPECT_NE(changed, QStringList()) << "the step was refused: " << said.join(" | ").toStdString();
        return;
    }
    EXPECT_EQ(changed, QStringList()) << said.join(" | ").toStdString();
    if (st.changes) {
        ASSERT_FALSE(said.isEmpty());
        EXPECT_EQ(said.first(), docguard::yearEndedRefusal(year)) << "said first: " << said.join(" | ").toStdString();
    } else {
        EXPECT_FALSE(said.join(QLatin1Char(' ')).contains(QLatin1String(" ENDED ON ")))
            << "an unchanged re-save is refused: " << said.join(" | ").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDocumentKind, AfterTheYearsEnd, ::testing::ValuesIn(Steps),
                         [](const ::testing::TestParamInfo<Step>& info) { return std::string(info.param.name); });

// A form showing a new document under the number it proposed, and the kind of document
// its number box opens.
struct Proposed
{
    const char* form;
    docguard::Kind (*kind)(int yearCode);
};
void PrintTo(const Proposed& c, std::ostream* os) { *os << c.form; }

const Proposed ProposingForms[] = {
    {"FRMNKOTO", [](int y) { return hospital::opdBillKind(y); }},
    {"FRMPAY", [](int y) { return accounts::voucherGuardKind(accounts::paymentVoucher(), y); }},
    {"FRMJVNAD", [](int y) { return accounts::voucherGuardKind(accounts::journalVoucher(), y); }},
    {"FRMCNAD", [](int y) { return accounts::voucherGuardKind(accounts::contraVoucher(), y); }},
    {"FRMJVADD", [](int y) { return accounts::voucherGuardKind(accounts::olderJournalVoucher(), y); }},
    {"FRMCNADD", [](int y) { return accounts::voucherGuardKind(accounts::olderContraVoucher(), y); }},
    {"FRMREC", [](int y) { return accounts::receiptVoucherGuardKind(y); }},
    {"FRMPUR2", [](int y) { return tradingGuardKind(GstPurchase, y); }},
    {"FRMPRR2", [](int y) { return tradingGuardKind(GstPurchaseReturn, y); }},
    {"FRMSRR2", [](int y) { return tradingGuardKind(GstSalesReturn, y); }},
    {"FRMPURN", [](int y) { return tradingGuardKind(vatPurchase().store, y); }},
    {"FRMSRRN", [](int y) { return tradingGuardKind(vatSaleReturn().store, y); }},
    {"FRMPRRN", [](int y) { return tradingGuardKind(vatPurchaseReturn().store, y); }},
    {"fmsale", [](int) { return counter::counterGuardKind(); }},
    {"FRMKOT", [](int) { return kot::kotGuardKind(); }},
    {"FRMPRRAD", [](int) { return older::returnGuardKind(older::purchaseReturn()); }},
    {"r", [](int) { return older::returnGuardKind(older::salesReturn()); }},
    {"FRMNKOTR", [](int y) { return hospital::receiptKind(y); }},
    {"FRMAC", [](int y) { return hospital::admissionKind(y); }},
    {"FRMNKOT", [](int y) { return hospital::ipdBillKind(y); }},
};

// A delete or cancel of a document saved on the stocked year: the stocked kind another
// document of it is stored as, and the number that one takes.
struct Undone
{
    const char* step;
    const char* kind;
    const char* number;
};
void PrintTo(const Undone& u, std::ostream* os) { *os << u.step; }

// The VAT bills take the second number of their GST kind's series and the hospital
// receipts the second and third of the receipt vouchers', so that another one of those
// kinds is third, and fourth; the OPD bill, the payment voucher and the GST purchase are
// stocked in further states (stockedStates()), so that another one is numbered after them.
const Undone Undoings[] = {
    {"OpdBillCancelOnTheBill", "the OPD bill", "4"},
    {"OpdBillCancel", "the OPD bill", "4"},
    {"OpdBillDelete", "the OPD bill", "4"},
    {"PaymentDelete", "the payment voucher", "3"},
    {"PaymentCancel", "the payment voucher", "3"},
    {"JournalDelete", "the journal voucher", "2"},
    {"JournalCancel", "the journal voucher", "2"},
    {"ContraDelete", "the contra voucher", "2"},
    {"ContraCancel", "the contra voucher", "2"},
    {"ReceiptVoucherDelete", "the receipt voucher", "4"},
    {"ReceiptVoucherCancel", "the receipt voucher", "4"},
    {"GstPurchaseDelete", "the GST purchase", "4"},
    {"GstPurchaseReturnDelete", "the GST purchase return", "3"},
    {"GstSalesReturnDelete", "the GST sales return", "3"},
    {"OlderSalesReturnDelete", "the older sales return", "2"},
    {"CounterBillDelete", "the counter bill", "2"},
    {"KitchenOrderCancel", "the kitchen order", "2"},
    {"AdmissionDelete", "an admission with no bill", "3"},
    {"IpdBillCancel", "the IPD bill", "2"},
    {"IpdBillDelete", "the IPD bill", "2"},
};

const Step& stepNamed(const char* name)
{
    for (const Step& st : Steps)
        if (std::strcmp(st.name, name) == 0)
            return st;
    ADD_FAILURE() << "no step " << name;
    return Steps[0];
}

// The tables an act of undoing writes its own story in, each with its reason; a table
// named "" holds for every step. Every other table reads after the act as it read before
// the document was saved.
struct Story
{
    const char* step;
    const char* table;
    const char* reason;
};
const Story Stories[] = {
    {"", "EMPLOYEE.db:1LEDGER", "a delete or cancel posts its mirror on its own day, the saved rows kept: the rows it "
                                "adds are judged apart, netting to nothing on every account"},
    {"", "EMPLOYEE.db:RETIRED_NO", "a deleted document's number is not given again: the delete retires it"},
    {"", "EMPLOYEE.db:1LINES_GONE", "a deleted bill's lines are kept for the stock to the day of the delete"},
    {"", "EMPLOYEE.db:1SALES_CAN", "the cancelled bills list holds each cancelled or deleted bill's lines on the day "
                                   "of the act"},
};

bool storyTable(const char* step, const QString& table)
{
    // The registers' story: every act on a document, its figures as they stood after it,
    // on the day of the act.
    if (table.contains(QLatin1String("STORY")))
        return true;
    return std::any_of(std::begin(Stories), std::end(Stories), [&](const Story& st) {
        return (!*st.step || std::strcmp(st.step, step) == 0) && table == QLatin1String(st.table);
    });
}

// The form whose kind of document a screen acts on: the edit screens act on their bill's.
const char* kindFormOf(const char* form)
{
    if (std::strcmp(form, "FRMNKOTOE") == 0)
        return "FRMNKOTO";
    if (std::strcmp(form, "FRMNKOTE") == 0)
        return "FRMNKOT";
    return form;
}

// The kind's own tables ("file:table" as everyRow names them, by the table) and the
// column each numbers its documents by.
QMap<QString, QString> ownParts(const char* form)
{
    QMap<QString, QString> parts;
    for (const Proposed& c : ProposingForms)
        if (std::strcmp(c.form, kindFormOf(form)) == 0)
            for (const docguard::Part& part : c.kind(app().YearCode).parts)
                parts.insert(part.table.name(), part.numberColumn);
    return parts;
}

// The rows of an own table that changed but are no rows of the document `number`.
QStringList othersChanged(const QString& table, const QString& numberColumn, const QString& number,
                          const QList<QStringList>& was, const QList<QStringList>& now)
{
    const auto ofDocument = [&](const QStringList& row) {
        return row.contains(numberColumn + QLatin1Char('=') + number, Qt::CaseInsensitive);
    };
    QStringList out;
    for (const QStringList& row : was)
        if (!now.contains(row) && !ofDocument(row))
            out << table + QStringLiteral(" lost: ") + row.join(QLatin1Char(' '));
    for (const QStringList& row : now)
        if (!was.contains(row) && !ofDocument(row))
            out << table + QStringLiteral(" got: ") + row.join(QLatin1Char(' '));
    return out;
}

// Each account's month in the ledger's monthly sums, debit less credit in paise.
QMap<QString, qint64> monthNets(const QList<QStringList>& rows)
{
    QMap<QString, qint64> nets;
    for (const QStringList& row : rows) {
        QString key;
        qint64 net = 0;
        for (const QString& cell : row) {
            const QString column = cell.section(QLatin1Char('='), 0, 0).toUpper();
            const QString value = cell.section(QLatin1Char('='), 1);
            if (column == QLatin1String("NAME") || column == QLatin1String("YM"))
                key += value + QLatin1Char(' ');
            else if (column == QLatin1String("DEBIT_P"))
                net += value.toLongLong();
            else if (column == QLatin1String("CREDIT_P"))
                net -= value.toLongLong();
        }
        if (net != 0)
            nets[key.trimmed()] = net;
    }
    return nets;
}

// What the rows an act added to the ledger leave on each account: nothing, when the act's
// mirror takes back exactly what the document posted.
QString ledgerLeft(const QList<QStringList>& before, const QList<QStringList>& after)
{
    QMap<QString, qint64> left;
    for (const QStringList& row : after) {
        if (before.contains(row))
            continue;
        QString account;
        qint64 net = 0;
        for (const QString& cell : row) {
            const QString column = cell.section(QLatin1Char('='), 0, 0).toUpper();
            const QString value = cell.section(QLatin1Char('='), 1);
            if (column == QLatin1String("NAME"))
                account = value;
            else if (column == QLatin1String("DEBIT"))
                net += std::llround(value.toDouble() * 100);
            else if (column == QLatin1String("CREDIT"))
                net -= std::llround(value.toDouble() * 100);
        }
        left[account] += net;
    }
    QStringList said;
    for (auto a = left.begin(); a != left.end(); ++a)
        if (a.value() != 0)
            said << QStringLiteral("%1 %2").arg(a.key()).arg(a.value());
    return said.join(QStringLiteral(", "));
}

class UndoneLeavesTheYear : public ::testing::TestWithParam<Undone>
{
};

// Another document of the kind saved on the stocked year, then deleted or cancelled on its
// screen: every table the document did not write reads as before it was saved (a kitchen
// order its bill covered open again, stock and links as they were), the document's own
// tables keep only what it left there, and the act's ledger rows take back exactly what
// the document posted.
TEST_P(UndoneLeavesTheYear, EveryOtherTableReadsAsBeforeTheDocumentWasSaved)
{
    const Undone& u = GetParam();
    const Step& st = stepNamed(u.step);
    Stocked s(QLatin1String(st.user));
    Program& p = s.p;
    ASSERT_NE(s.mm, nullptr);
    settle();
    const QMap<QString, QList<QStringList>> before = everyRow();
    storeAnother(u.kind, QByteArray(u.number).toLongLong());
    ASSERT_FALSE(HasFatalFailure());
    const QMap<QString, QList<QStringList>> saved = everyRow();
    ASSERT_NE(saved, before) << u.kind << " stored nothing";
    const QMap<QString, QString> own = ownParts(st.document.form);
    ASSERT_FALSE(own.isEmpty()) << "no kind of document for " << st.document.form;

    Form* f = openedAsItsOpenerOpensIt(s, st.document.form);
    ASSERT_NE(f, nullptr) << "does not open: " << p.env.msgs.texts().join(" | ").toStdString();
    Case document = st.document;
    document.number = u.number;
    loadStored(p, document, f);
    ASSERT_FALSE(HasFatalFailure());
    p.env.msgs.clear();
    st.take(p, f);
    ASSERT_FALSE(HasFatalFailure());
    const QMap<QString, QList<QStringList>> after = everyRow();
    const std::string said = p.env.msgs.texts().join(QStringLiteral(" | ")).toStdString();
    ASSERT_NE(saved, after) << "the act changed nothing; said: " << said;

    QStringList left;
    QSet<QString> tables;
    for (auto t = before.begin(); t != before.end(); ++t)
        tables.insert(t.key());
    for (auto t = after.begin(); t != after.end(); ++t)
        tables.insert(t.key());
    for (const QString& table : tables) {
        const QList<QStringList> was = before.value(table);
        const QList<QStringList> now = after.value(table);
        if (was == now)
            continue;
        if (table.endsWith(QLatin1String("LEDGER_MONTHS"))) {
            if (monthNets(was) != monthNets(now))
                left << table + QStringLiteral(" moves an account's month:") << differences({{table, was}}, {{table, now}});
            continue;
        }
        if (table.endsWith(QLatin1String("LEDGER"))) {
            for (const QStringList& row : was)
                if (!now.contains(row))
                    left << table + QStringLiteral(" lost: ") + row.join(QLatin1Char(' '));
            if (const QString net = ledgerLeft(was, now); !net.isEmpty())
                left << table + QStringLiteral(" is left with ") + net + QStringLiteral(" (paise, debit less credit)");
            continue;
        }
        if (const QString bare = table.section(QLatin1Char(':'), 1); own.contains(bare)) {
            left << othersChanged(table, own.value(bare), QLatin1String(u.number), was, now);
            continue;
        }
        if (storyTable(u.step, table))
            continue;
        left << QStringLiteral("%1 reads otherwise than before the document was saved:").arg(table)
             << differences({{table, was}}, {{table, now}});
    }
    EXPECT_EQ(left.join(QLatin1Char('\n')), QString()) << u.step << " on " << u.kind << " " << u.number << "; said: " << said;
}

INSTANTIATE_TEST_SUITE_P(EveryDeleteAndCancel, UndoneLeavesTheYear, ::testing::ValuesIn(Undoings),
                         [](const ::testing::TestParamInfo<Undone>& info) { return std::string(info.param.step); });

// Every step that deletes or cancels a document is in the sweep above.
TEST(UndoneLeavesTheYearTable, EveryDeletingOrCancellingStepIsSwept)
{
    for (const Step& st : Steps) {
        if (st.changes) {
            EXPECT_TRUE(std::any_of(std::begin(Undoings), std::end(Undoings),
                                    [&](const Undone& u) { return std::strcmp(u.step, st.name) == 0; }))
                << st.name << " is in no row of Undoings";
        }
    }
}


// Another desk stores a document of the kind under `to`: the stored document `from`, its
// own rows in every part copied under the new number, in one unit of work on a connection
// of its own (its postings are no rows of its own, and are not copied).
void copiedAtAnotherDesk(const docguard::Kind& kind, const QString& from, qint64 to)
{
    const QString name = QStringLiteral("sweeploaded-other-desk");
    {
        QSqlDatabase other = db::openConnection(name, db::dataFilePath());
        db::Tx tx(other);
        ASSERT_TRUE(tx.ok());
        int copied = 0;
        for (const docguard::Part& part : kind.parts) {
            db::Where mine = part.where;
            mine.append(db::eq(part.numberColumn, from));
            const auto rows = db::select(other, part.table, {{}, mine});
            ASSERT_TRUE(rows) << rows.error().toStdString();
            const QSqlRecord layout = other.record(part.table.name());
            for (const QSqlRecord& r : *rows) {
                db::Values values;
                for (int i = 0; i < r.count(); ++i) {
                    const QString column = r.fieldName(i);
                    if (layout.field(column).isAutoValue())
                        continue;
                    const QVariant v = r.value(i);
                    const bool number = column.compare(part.numberColumn, Qt::CaseInsensitive) == 0;
                    values.append({column, !number ? v
                                           : v.typeId() == QMetaType::QString ? QVariant(QString::number(to))
                                                                              : QVariant(to)});
                }
                const Status s = db::insert(tx, part.table, values);
                ASSERT_TRUE(s) << s.error().toStdString();
                ++copied;
            }
        }
        ASSERT_GT(copied, 0) << "no stored rows of " << kind.what.toStdString() << " " << from.toStdString();
        ASSERT_TRUE(tx.commit());
    }
    QSqlDatabase::removeDatabase(name);
}

// The form opened on the stocked program as its opener opens it, showing a new document
// of its flow; null (the test failed, saying why) when it does not.
Form* openedOnANewDocument(Stocked& s, const char* form)
{
    if (!s.mm || ::testing::Test::HasFatalFailure()) {
        ADD_FAILURE() << "the stocked program did not start";
        return nullptr;
    }
    settle();
    s.p.env.msgs.questionsAnswerNo = true;
    Form* f = openedAsItsOpenerOpensIt(s, form);
    if (!f) {
        ADD_FAILURE() << "does not open: " << s.p.env.msgs.texts().join(" | ").toStdString();
        return nullptr;
    }
    if (!flowOf(f) || flowOf(f)->shown().isLoaded()) {
        ADD_FAILURE() << form << " opens on no new document of its flow";
        return nullptr;
    }
    return f;
}

class TakenNumber : public ::testing::TestWithParam<Proposed>
{
};

// The form opened fresh proposes the next number for a new document; another desk then
// stores a document under it. That number typed into the number box opens the other
// desk's document, as any stored number does.
TEST_P(TakenNumber, TheNumberProposedTypedAfterAnotherDeskStoredUnderItOpensTheirDocument)
{
    const Proposed& c = GetParam();
    Stocked s;
    Program& p = s.p;
    Form* f = openedOnANewDocument(s, c.form);
    ASSERT_NE(f, nullptr);
    DocumentFlow* flow = flowOf(f);
    const QString proposed = flow->shown().boxText();
    ASSERT_GT(proposed.toLongLong(), 0) << "proposed: \"" << proposed.toStdString() << "\"";

    Case typed = caseOf(c.form);
    copiedAtAnotherDesk(c.kind(app().YearCode), QLatin1String(typed.number), proposed.toLongLong());
    ASSERT_FALSE(HasFatalFailure());
    const QByteArray number = proposed.toLatin1();
    typed.number = number.constData();
    p.env.msgs.clear();
    loadStored(p, typed, f);
    EXPECT_EQ(flow->shown().boxText(), proposed);
}

INSTANTIATE_TEST_SUITE_P(EveryProposingForm, TakenNumber, ::testing::ValuesIn(ProposingForms),
                         [](const ::testing::TestParamInfo<Proposed>& info) { return std::string(info.param.form); });

// The forms that keep a document flow whose number box loads no document by a number,
// with the reason (every other such form is in the table below, and a test says so).
const Known noDocumentNumber[] = {
    {"FRMAC", "", "the admission's box takes an IPD number, a text of the admission series, not a whole number"},
    {"FRMHIST", "", "the discharge summary's box takes an IPD number, a text of the admission series"},
    {"FRMBILL", "", "the lab bill's box loads nothing: it opens only to the supervisor's password, to renumber the "
                    "bill on the screen"},
};

// Every form whose number box loads a document by its number through the document flow.
const char* const NumberBoxForms[] = {"FRMNKOTO", "FRMNKOTOE", "FRMNKOT", "FRMNKOTE", "FRMNKOTR", "FRMPAY",
                                      "FRMJVNAD", "FRMCNAD",   "FRMJVADD", "FRMCNADD", "FRMREC",  "FRMPUR2",
                                      "FRMPRR2",  "FRMSRR2",   "FRMPURN",  "FRMSRRN",  "FRMPRRN", "fmsale",
                                      "FRMKOT",   "FRMPRRAD",  "r"};

class NumberBox : public ::testing::TestWithParam<const char*>
{
};

// A number that names no document is answered at the box, however it is written: one
// past the largest the number column holds (of 16 digits and more too, grouped too) in
// the too-large words, 0, a sign below it and a fraction in a word of the screen's; never
// the database's words. A text is read whole: a grouped number is the number it groups
// ("1,250" is no stored document, never document 1), and a comma out of place is no
// number at all, and a text without a digit names none. The box shows the screen's
// number again and keeps the keyboard.
TEST_P(NumberBox, ANumberNamingNoDocumentIsAnsweredInWordsAtTheBox)
{
    Stocked s;
    Program& p = s.p;
    Form* f = openedOnANewDocument(s, GetParam());
    ASSERT_NE(f, nullptr);
    auto* box = qobject_cast<QLineEdit*>(flowOf(f)->parent());
    ASSERT_NE(box, nullptr);
    const QString shown = box->text();
    const QString largest = QStringLiteral("2147483647");
    struct Typed
    {
        QString text;
        bool tooLarge;
    };
    const Typed cases[] = {
        {"2147483648", true},          {"99999999999", true}, {"9999999999999999", true},
        {"123456789012345678901234", true}, {QString(400, QLatin1Char('9')), true},
        {"0", false},                  {"-5", false},         {"2.5", false},
        {"2,147,483,648", true},       {"1,25", false},       {"12,50", false},
        {"1,,250", false},             {"1,250abc", false},
        // A text with no digit names no document either: said as "12x" is.
        {"abc", false},                {"#", false},
    };
    for (const Typed& c : cases) {
        SCOPED_TRACE(c.text.left(30).toStdString());
        p.env.msgs.clear();
        typeNumber(box, c.text);
        ASSERT_FALSE(HasFatalFailure());
        const QStringList said = p.env.msgs.texts();
        ASSERT_EQ(said.size(), 1) << said.join(" | ").toStdString();
        if (c.tooLarge) {
            // The screen's name of its document, as its words begin.
            const QString what = said[0].section(QStringLiteral(" NO. "), 0, 0);
            EXPECT_FALSE(what.isEmpty());
            EXPECT_EQ(said[0], QStringLiteral("%1 NO. %2 IS TOO LARGE: THE LARGEST %1 NUMBER IS %3").arg(what, c.text, largest));
        } else {
            EXPECT_FALSE(said[0].contains(QStringLiteral("TOO LARGE"))) << said[0].toStdString();
            EXPECT_FALSE(said[0].trimmed().isEmpty());
        }
        EXPECT_FALSE(said[0].contains(QStringLiteral("column"), Qt::CaseInsensitive)) << said[0].toStdString();
        EXPECT_EQ(box->text(), shown);
        EXPECT_EQ(QApplication::focusWidget(), box) << describe(QApplication::focusWidget());
        EXPECT_FALSE(flowOf(f)->shown().isLoaded());
    }
    // Where an unused number starts a new document, one that is not the next is asked
    // about once, No the default: No (Enter) shows the next number again, the keyboard
    // kept in the box; Yes starts the new document under the typed number.
    if (flowOf(f)->unknownNumber() == DocumentFlow::UnknownNumber::NewDocument) {
        SCOPED_TRACE("a number past the next one");
        const QString past = QString::number(shown.toLongLong() + 2498);
        p.env.msgs.clear();
        p.env.msgs.enterWhenOut = true;
        typeNumber(box, past);
        ASSERT_FALSE(HasFatalFailure());
        p.env.msgs.enterWhenOut = false;
        ASSERT_EQ(p.env.msgs.shown.size(), 1u) << p.env.msgs.texts().join(" | ").toStdString();
        const MessageBoxScript::Shown& asked = p.env.msgs.shown.front();
        EXPECT_TRUE(asked.text.contains(QStringLiteral(" NO. %1 IS NOT THE NEXT NUMBER (%2)").arg(past, shown)))
            << asked.text.toStdString();
        EXPECT_EQ(asked.buttons, MessageBox::YesNo);
        EXPECT_EQ(asked.enterAnswers, MessageBox::No);
        EXPECT_EQ(box->text(), shown);
        EXPECT_EQ(QApplication::focusWidget(), box) << describe(QApplication::focusWidget());
        p.env.msgs.clear();
        p.env.msgs.answers = {MessageBox::Yes};
        typeNumber(box, past);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(p.env.msgs.texts().size(), 1) << p.env.msgs.texts().join(" | ").toStdString();
        EXPECT_EQ(box->text(), past);
        EXPECT_NE(QApplication::focusWidget(), box) << "Yes goes on with the new document";
        // The next number proposed is still the one after the highest stored.
        p.env.msgs.clear();
        p.env.msgs.enterWhenOut = true;
        typeNumber(box, shown);
        p.env.msgs.enterWhenOut = false;
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(p.env.msgs.texts(), QStringList());
        EXPECT_EQ(box->text(), shown);
    }
    // A grouped number is the number it groups: "2,500" does what "2500" does (the
    // screen's not-found words, or a new document under that number where an unknown
    // number starts one), never open document 2.
    for (const auto& [grouped, plain] : {std::pair{"1,250", "1250"}, std::pair{"2,500", "2500"}}) {
        SCOPED_TRACE(grouped);
        p.env.msgs.clear();
        typeNumber(box, QLatin1String(plain));
        ASSERT_FALSE(HasFatalFailure());
        const QStringList plainSaid = p.env.msgs.texts();
        const qint64 plainNumber = billload::billNumberOf(box->text());
        const QWidget* plainFocus = QApplication::focusWidget();
        p.env.msgs.clear();
        typeNumber(box, QLatin1String(grouped));
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(p.env.msgs.texts(), plainSaid);
        EXPECT_EQ(billload::billNumberOf(box->text()), plainNumber) << box->text().toStdString();
        EXPECT_EQ(QApplication::focusWidget(), plainFocus) << describe(QApplication::focusWidget());
        EXPECT_FALSE(flowOf(f)->shown().isLoaded());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDocumentNumber, NumberBox, ::testing::ValuesIn(NumberBoxForms),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// Every registered form that keeps a document flow is in the number box table above, or
// in the list of those whose box loads no document by a number, with its reason.
TEST(NumberBoxTables, EveryDocumentFormIsInTheTableOrListedWithItsReason)
{
    Stocked s;
    ASSERT_NE(s.mm, nullptr);
    s.p.env.msgs.questionsAnswerNo = true;
    const QStringList left = documentFormsNotCovered([](const QString& name) {
        const bool tabled = std::any_of(std::begin(NumberBoxForms), std::end(NumberBoxForms),
                                        [&](const char* form) { return name == QLatin1String(form); });
        const bool listed = std::any_of(std::begin(noDocumentNumber), std::end(noDocumentNumber),
                                        [&](const Known& k) { return name == QLatin1String(k.form); });
        EXPECT_FALSE(tabled && listed) << name.toStdString() << " is in the table and listed";
        return tabled || listed;
    });
    EXPECT_EQ(left, QStringList());
    for (const Known& k : noDocumentNumber) {
        EXPECT_TRUE(forms().has(QLatin1String(k.form))) << k.form;
        EXPECT_GT(std::strlen(k.reason), 20u) << k.form;
    }
}

// The date box of a document screen, by its name (the admission's TXTDTA, the lab bill's
// TXTRDT).
QLineEdit* dateBoxOf(Form* f)
{
    for (const char* name : {"txtdt", "TXTDTA", "TXTRDT"})
        if (auto* box = f->findChild<QLineEdit*>(QLatin1String(name)))
            return box;
    ADD_FAILURE() << "no date box on " << f->objectName().toStdString();
    return nullptr;
}

// The date a document screen shows: a masked box's, or a counter's text box's.
QDate shownDate(Form* f)
{
    QLineEdit* box = dateBoxOf(f);
    if (auto* masked = qobject_cast<DateBox*>(box))
        return masked->date();
    return box ? QDate::fromString(box->text().trimmed(), QStringLiteral("dd-MM-yyyy")) : QDate();
}

// The form opened on the stocked program as its opener opens it, its case's stored
// document loaded by keys; null (the test failed) when either did not happen.
Form* openedWithItsStored(Stocked& s, const char* form)
{
    if (!s.mm || ::testing::Test::HasFatalFailure()) {
        ADD_FAILURE() << "the stocked program did not start";
        return nullptr;
    }
    settle();
    Form* f = openedAsItsOpenerOpensIt(s, form);
    if (!f) {
        ADD_FAILURE() << "does not open: " << s.p.env.msgs.texts().join(" | ").toStdString();
        return nullptr;
    }
    loadStored(s.p, caseOf(form), f);
    return ::testing::Test::HasFatalFailure() ? nullptr : f;
}

// The pick boxes and item searches that still hold a text typed or taken.
QStringList heldPicks(Form* f)
{
    QStringList held;
    // Neither declares its own meta-object: each is told by its type.
    for (QObject* o : f->findChildren<QObject*>()) {
        if (const auto* pick = dynamic_cast<const PickList*>(o);
            pick && (!pick->typed().trimmed().isEmpty() || !pick->matched().trimmed().isEmpty()))
            held << o->parent()->objectName() + QStringLiteral(" \"") + pick->typed() + QLatin1Char('"');
        if (const auto* search = dynamic_cast<const GridPickSearch*>(o); search && !search->typed().trimmed().isEmpty())
            held << QStringLiteral("item search \"") + search->typed() + QLatin1Char('"');
    }
    return held;
}

// What a document screen shows of its document, box by box: each box's text (the number
// box's but one: the number proposed follows what is stored), each sign and choice
// button's state, each named label's text (the footer's figures, the notes), each grid
// cell that holds a text, the date, and what each pick and item search holds typed. The
// search panel is no part of the document.
QMap<QString, QString> documentShown(Form* f)
{
    // A blank shows as nothing, and a time of day proposed as the time it is now.
    static const QRegularExpression time(QStringLiteral("^\\d{1,2}:\\d{2}(:\\d{2})?( ?[AP]M)?$"));
    struct Shown : QMap<QString, QString>
    {
        void insert(const QString& key, const QString& text)
        {
            const QString t = text.trimmed();
            QMap<QString, QString>::insert(key, time.match(t).hasMatch() ? QStringLiteral("(the time now)") : t);
        }
    } shown;
    DocumentFlow* flow = flowOf(f);
    const QObject* number = flow ? flow->parent() : nullptr;
    const auto ours = [f](const QWidget* w) {
        if (Form::of(const_cast<QWidget*>(w)) != f)
            return false;
        for (const QWidget* up = w->parentWidget(); up; up = up->parentWidget())
            if (qobject_cast<const SearchPanel*>(up) || qobject_cast<const QAbstractItemView*>(up))
                return false;
        return true;
    };
    for (QLineEdit* box : f->findChildren<QLineEdit*>())
        if (box != number && ours(box) && !box->objectName().isEmpty())
            shown.insert(QStringLiteral("box ") + box->objectName(), box->text());
    // A combo box shows the entry it holds, or what was typed in it.
    for (QComboBox* c : f->findChildren<QComboBox*>())
        if (ours(c) && !c->objectName().isEmpty())
            shown.insert(QStringLiteral("combo ") + c->objectName(), c->currentText());
    for (QAbstractButton* b : f->findChildren<QAbstractButton*>())
        if (b->isCheckable() && ours(b) && !b->objectName().isEmpty())
            shown.insert(QStringLiteral("choice ") + b->objectName(), b->isChecked() ? QStringLiteral("on") : QStringLiteral("off"));
    for (QLabel* l : f->findChildren<QLabel*>())
        if (ours(l) && !l->objectName().isEmpty() && !l->objectName().startsWith(QLatin1String("qt_")))
            shown.insert(QStringLiteral("label ") + l->objectName(), l->text());
    for (QAbstractItemView* grid : f->findChildren<QAbstractItemView*>()) {
        const QAbstractItemModel* m = grid->model();
        if (!m || !ours(grid) || qobject_cast<QListWidget*>(grid))
            continue;
        for (int r = 0; r < m->rowCount(); ++r)
            for (int c = 0; c < m->columnCount(); ++c)
                if (const QString t = m->index(r, c).data().toString(); !t.trimmed().isEmpty())
                    shown.insert(QStringLiteral("grid %1 line %2 column %3").arg(grid->objectName()).arg(r + 1).arg(c), t);
        // A cell painted in a colour of its own: the grid's cursor, or where it was.
        for (int r = 0; r < m->rowCount(); ++r)
            for (int c = 0; c < m->columnCount(); ++c)
                if (const QVariant paint = m->index(r, c).data(Qt::BackgroundRole); paint.isValid())
                    if (const QColor colour = paint.value<QBrush>().color(); colour != Qt::white)
                        shown.insert(QStringLiteral("grid %1 line %2 column %3 colour").arg(grid->objectName()).arg(r + 1).arg(c),
                                     colour.name());
        // The cell the grid shows current and the cells it shows selected: a highlight the
        // first new document has not is a piece of the loaded one left behind.
        const QModelIndex current = grid->currentIndex();
        shown.insert(QStringLiteral("grid %1 current cell").arg(grid->objectName()),
                     current.isValid() ? QStringLiteral("line %1 column %2").arg(current.row() + 1).arg(current.column())
                                       : QString());
        QStringList selected;
        if (const QItemSelectionModel* sel = grid->selectionModel())
            for (const QModelIndex& i : sel->selectedIndexes())
                selected << QStringLiteral("line %1 column %2").arg(i.row() + 1).arg(i.column());
        selected.sort();
        shown.insert(QStringLiteral("grid %1 selection").arg(grid->objectName()), selected.join(QStringLiteral(", ")));
    }
    for (const QString& held : heldPicks(f))
        shown.insert(QStringLiteral("pick ") + held, QStringLiteral("held"));
    return shown;
}

// What differs between the first new document and another, each in words.
QStringList shownDifferences(const QMap<QString, QString>& first, const QMap<QString, QString>& now)
{
    QStringList out;
    QSet<QString> keys;
    for (const QString& k : first.keys() + now.keys())
        keys.insert(k);
    for (const QString& k : keys)
        if (first.value(k) != now.value(k))
            out << QStringLiteral("%1 shows \"%2\" where the first new document showed \"%3\"")
                       .arg(k, now.value(k), first.value(k));
    out.sort();
    return out;
}

// Where a new document may show other than the first one, as its screen is specified:
// the form, the start of the key (a box, label or grid), the reason.
const Known freshAllowed[] = {
    {"FRMREC", "after DELETE grid MF2",
     "a deleted receipt voucher stays on the screen as a new voucher under the next number, its lines to be saved "
     "again, as the voucher screens are specified"},
    {"FRMREC", "after DELETE label LBL",
     "the totals of the deleted voucher's lines, which stay on the screen as a new voucher, as specified"},
};

bool freshAllowedFor(const QString& form, const QString& difference)
{
    return std::any_of(std::begin(freshAllowed), std::end(freshAllowed), [&](const Known& k) {
        return k.form && form == QLatin1String(k.form) && difference.startsWith(QLatin1String(k.finding));
    });
}

// The form's button in sight with that caption, or none.
QPushButton* captioned(Form* f, const char* caption)
{
    for (QPushButton* b : f->findChildren<QPushButton*>())
        if (b->isVisible() && b->isEnabled() && inSight(b)
            && b->text().remove(QLatin1Char('&')).trimmed() == QLatin1String(caption))
            return b;
    return nullptr;
}

// NEW pressed as the clerk presses it on a loaded document: a NEW in sight, else the
// one on the list SEARCH shows, else the number box emptied by keys and Enter, else the
// number the screen proposed for its new document (`fresh`) typed there and Enter, as
// the clerk starts a new one where the screen has no NEW. An empty text when a new
// document is on the screen; else the steps tried and what the screen said.
QString pressNew(Program& p, Form* f, const QString& fresh)
{
    p.env.msgs.questionsAnswerNo = true;
    QPushButton* button = captioned(f, "NEW");
    if (QPushButton* search = button ? nullptr : captioned(f, "SEARCH")) {
        QTest::mouseClick(search, Qt::LeftButton);
        settle();
        button = captioned(f, "NEW");
    }
    if (button) {
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
        return QString();
    }
    DocumentFlow* flow = flowOf(f);
    auto* box = flow ? qobject_cast<QLineEdit*>(flow->parent()) : nullptr;
    if (!box)
        return QStringLiteral("NEW: the screen shows no NEW and has no number box");
    QStringList tried;
    for (const QString& typed : {QString(), fresh}) {
        if (!reachNumberBox(box))
            return QStringLiteral("NEW: the number box is out of reach, the keyboard is on %1")
                .arg(QString::fromStdString(describe(QApplication::focusWidget())));
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        if (!typed.isEmpty())
            typeIntoFocus(typed);
        pressEnter(box);
        settle();
        closePreviews();
        settle();
        if (!flow->shown().isLoaded())
            return QString();
        tried << (typed.isEmpty() ? QStringLiteral("the number box emptied and Enter")
                                  : QStringLiteral("the proposed number %1 typed and Enter").arg(typed));
        if (typed.isEmpty() && fresh.isEmpty())
            break;
    }
    return QStringLiteral("NEW: no NEW in sight, and %1 keep the stored document (said: %2)")
        .arg(tried.join(QStringLiteral(", then ")), p.env.msgs.texts().join(QStringLiteral(" | ")));
}

// DELETE (or the screen's CANCEL where it has no DELETE) clicked on the loaded document,
// Yes to its question and No to any after it. False when the screen shows neither.
bool pressDelete(Program& p, Form* f, const char* caption = "DELETE")
{
    QPushButton* b = captioned(f, caption);
    if (!b)
        return false;
    p.env.msgs.answers = {MessageBox::Yes};
    p.env.msgs.questionsAnswerNo = true;
    QTest::mouseClick(b, Qt::LeftButton);
    settle();
    closePreviews();
    settle();
    return true;
}

// The user each screen's delete is stocked with: one whose type may delete there
// (the users' rights); ADMIN elsewhere.
const char* deleterOf(const char* form)
{
    static const std::pair<const char*, const char*> deleters[] = {
        {"FRMPUR2", "MANAGER"}, {"FRMPRR2", "MANAGER"}, {"FRMSRR2", "MANAGER"}};
    for (const auto& [name, user] : deleters)
        if (qstrcmp(form, name) == 0)
            return user;
    return "ADMIN";
}

// Screens that delete no document of their own, each with its reason: DELETE is judged
// on every other one.
const Known noDelete[] = {
    {"FRMNKOTO", "", "the OPD bill is deleted on its edit screen (OPD > EDIT), whose delete the sweep of done steps "
                     "judges; the bill screen shows only CANCEL for a supervisor"},
    {"FRMPURN", "", "the VAT purchase's CANCEL and DELETE are hidden in its design and nothing shows them: the bill is "
                    "neither cancelled nor deleted there, as its screen is specified"},
    {"FRMSRRN", "", "the VAT sale return's CANCEL and DELETE are hidden in its design, as the VAT purchase's are"},
    {"FRMPRRN", "", "the VAT purchase return's CANCEL and DELETE are hidden in its design, as the VAT purchase's are"},
    {"FRMPRRAD", "", "the older purchase return shows no DELETE (its kind's showsDelete), as the older returns are "
                     "specified; the older sales return's delete is judged here"},
    {"FRMNKOTR", "", "a receipt is not deleted on its screen: the receipt screen has no DELETE, as it is specified"},
    {"FRMNKOT", "", "the IPD bill is deleted on the IPD edit screen (FRMNKOTE), whose delete the sweep of done steps "
                    "judges; the bill screen has no DELETE"},
    {"FRMAC", "", "the stocked admission 1 holds IPD bills and receipts, and an admission with transactions is not "
                  "deleted (\"YOU CAN NOT DELETE ADMISSION NO FIRST DELETE ALL TRANSACTION BY THIS ADMISSION NO\"), as "
                  "its screen is specified; the registration's own tests judge the delete of one without"},
};

// Screens that start a new document only after a save or a delete (both judged here),
// with no NEW and no number of their own for one, each with its reason: NEW is judged on
// every other one.
const Known noNew[] = {
    {"FRMPUR2", "", "the GST purchase has no NEW: a new bill follows a save or a delete, and a number none holds is "
                    "\"PURCHASE BILL_NO NOT FOUND\", as the screen is specified"},
    {"FRMPRR2", "", "the GST purchase return has no NEW, as the GST purchase has none"},
    {"FRMSRR2", "", "the GST sales return has no NEW, as the GST purchase has none"},
    {"FRMPURN", "", "the VAT purchase goes on with a new bill only after a save, as it is specified; a number none "
                    "holds is not found"},
    {"FRMSRRN", "", "the VAT sale return goes on with a new bill only after a save, as the VAT purchase does"},
    {"FRMPRRN", "", "the VAT purchase return goes on with a new bill only after a save, as the VAT purchase does"},
};

const Known* rowFor(const Known* rows, std::size_t count, const char* form)
{
    for (std::size_t i = 0; i < count; ++i)
        if (qstrcmp(form, rows[i].form) == 0)
            return &rows[i];
    return nullptr;
}

// The caption of the screen's button that takes a loaded document away: DELETE, or the
// kitchen order's CANCEL, which zeroes the order.
const char* deleteCaptionOf(const char* form) { return qstrcmp(form, "FRMKOT") == 0 ? "CANCEL" : "DELETE"; }

const Known* rowFor(const Known* rows, std::size_t count, const char* form, const QString& box)
{
    for (std::size_t i = 0; i < count; ++i)
        if (qstrcmp(form, rows[i].form) == 0
            && QString::fromLatin1(rows[i].finding).split(QStringLiteral(", ")).contains(box.mid(4)))
            return &rows[i];
    return nullptr;
}

const Known* noDeleteFor(const char* form) { return rowFor(noDelete, std::size(noDelete), form); }
const Known* noNewFor(const char* form) { return rowFor(noNew, std::size(noNew), form); }

// Document forms of the loaded sweep with no new document of their own to compare with,
// each with its reason.
const Known noFirstNew[] = {
    {"FRMNKOTE", "", "the IPD edit proposes no number and opens no new bill: it edits the stored IPD bills; a new IPD "
                     "bill is the IPD bill screen's, judged here"},
    {"FRMHIST", "", "the discharge summary is one per admission, taken from its search panel: its dates are the "
                    "admission's, and no new summary stands apart from an admission"},
    {"FRMMSL", "", "the salary entry opens a payroll month's rows by its year and month: there is no new document"},
    {"FRMRESULT", "", "the report card is one per admission, opened by its number: there is no new card apart from one"},
};

// Every document form of the loaded sweep whose save stores its loaded document again,
// but those of noFirstNew.
std::vector<Case> resavedCases()
{
    std::vector<Case> out;
    for (const Case& c : Cases)
        if (!c.noResave && !rowFor(noFirstNew, std::size(noFirstNew), c.form))
            out.push_back(c);
    return out;
}

// The form's cases: its first stocked document, then each further state it is stocked in.
std::vector<Case> statesOf(const Case& first)
{
    std::vector<Case> out{first};
    for (const StockedDocument& d : stockedStates())
        if (std::strcmp(d.form, first.form) == 0) {
            Case c = first;
            c.number = d.number;
            c.state = d.word;
            out.push_back(c);
        }
    return out;
}

// resavedCases() with every further stocked state of each form.
std::vector<Case> resavedStates()
{
    std::vector<Case> out;
    for (const Case& c : resavedCases())
        for (const Case& st : statesOf(c))
            out.push_back(st);
    return out;
}

class StartsAfresh : public ::testing::TestWithParam<Case>
{
};

// The clerk looks over a loaded document's lines: a click on the first line's first cell
// in sight of every grid that holds a line, which puts the grid's cursor there.
void clickIntoTheLines(Form* f)
{
    for (QTableWidget* grid : f->findChildren<QTableWidget*>()) {
        if (!grid->isVisible() || !grid->isEnabled() || grid->rowCount() == 0)
            continue;
        int column = 0;
        while (column < grid->columnCount() && grid->isColumnHidden(column))
            ++column;
        const QTableWidgetItem* first = column < grid->columnCount() ? grid->item(0, column) : nullptr;
        if (!first || first->text().trimmed().isEmpty())
            continue;
        // Only a cell the clerk sees: one under a panel the form shows is out of reach.
        const QRect cell = grid->visualItemRect(first);
        QWidget* window = grid->window();
        QWidget* at = cell.isEmpty() ? nullptr : window->childAt(grid->viewport()->mapTo(window, cell.center()));
        if (!at || !(at == grid->viewport() || grid->viewport()->isAncestorOf(at)))
            continue;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        settle();
    }
}

// The screen's first new document, as its opener opens it, is the fresh state: the
// stored document of an earlier day loaded by keys and saved again, loaded again and NEW
// pressed, loaded again and deleted, each leaves a new document that shows box by box
// what the first showed (its signs, choices, picks, footer figures and date: today's,
// every pick and type-ahead empty), nothing of the loaded one.
TEST_P(StartsAfresh, SaveNewAndDeleteAfterALoadEachLeaveTheFirstNewDocument)
{
    const Case& c = GetParam();
    // The stored documents are of an earlier day: a new one is dated today.
    Stocked s(QLatin1String(deleterOf(c.form)), Stocked::Dated::Earlier);
    Program& p = s.p;
    ASSERT_NE(s.mm, nullptr);
    if (Stocked::earlierDay() == QDate::currentDate())
        GTEST_SKIP() << "today is the working year's first day: no earlier day to store on";
    Form* f = openedOnANewDocument(s, c.form);
    ASSERT_NE(f, nullptr);
    DocumentFlow* flow = flowOf(f);
    const QMap<QString, QString> first = documentShown(f);
    // The number the screen proposes for its new document, as its number box shows it.
    const auto* numberBox = flow ? qobject_cast<const QLineEdit*>(flow->parent()) : nullptr;
    const QString fresh = numberBox ? numberBox->text().trimmed() : QString();
    const Case& stored = c;
    QStringList open;
    const auto judge = [&](const char* after) {
        settle();
        closePreviews();
        settle();
        if (flow->shown().isLoaded()) {
            open << QStringLiteral("after %1 the screen still shows the stored document: %2")
                        .arg(QLatin1String(after), p.env.msgs.texts().join(QStringLiteral(" | ")));
            return;
        }
        for (const QString& d : shownDifferences(first, documentShown(f)))
            if (const QString said = QStringLiteral("after %1 %2").arg(QLatin1String(after), d);
                !freshAllowedFor(QLatin1String(c.form), said))
                open << said;
    };
    std::fprintf(stderr, "STARTS AFRESH %s: %d things shown compared\n", c.form, int(first.size()));

    loadStored(p, stored, f);
    ASSERT_FALSE(HasFatalFailure());
    clickIntoTheLines(f);
    p.env.msgs.clear();
    ASSERT_EQ(shownDate(f), Stocked::earlierDay());
    (stored.resave ? stored.resave : saveClicked({MessageBox::No}))(p, f);
    ASSERT_FALSE(HasFatalFailure());
    const std::string said = p.env.msgs.texts().join(" | ").toStdString();
    ASSERT_FALSE(flow->shown().isLoaded()) << "the stored document stays after its save: " << said;
    EXPECT_EQ(shownDate(f), QDate::currentDate()) << said;
    EXPECT_EQ(heldPicks(f), QStringList()) << said;
    judge("SAVE");

    p.env.msgs.clear();
    p.env.msgs.answers.clear();
    loadStored(p, stored, f);
    ASSERT_FALSE(HasFatalFailure());
    clickIntoTheLines(f);
    if (const Known* none = noNewFor(c.form))
        std::fprintf(stderr, "STARTS AFRESH %s: it has no NEW: %s\n", c.form, none->reason);
    else if (const QString refused = pressNew(p, f, fresh); refused.isEmpty())
        judge("NEW");
    else
        open << refused;

    p.env.msgs.clear();
    p.env.msgs.answers.clear();
    loadStored(p, stored, f);
    ASSERT_FALSE(HasFatalFailure());
    clickIntoTheLines(f);
    // The stocked user may delete (the sweep signs in as the user who may): a refused
    // delete is a finding, as a missing DELETE is, but where the screen has none.
    if (const Known* none = noDeleteFor(c.form))
        std::fprintf(stderr, "STARTS AFRESH %s: it deletes nothing of its own: %s\n", c.form, none->reason);
    else if (pressDelete(p, f, deleteCaptionOf(c.form)))
        judge("DELETE");
    else
        open << QStringLiteral("DELETE: the screen shows no DELETE, and no row of noDelete names it");
    EXPECT_EQ(open, QStringList()) << c.form << ":\n" << open.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryDocumentForm, StartsAfresh, ::testing::ValuesIn(resavedStates()),
                         [](const ::testing::TestParamInfo<Case>& info) { return caseName(info.param); });

// A box a clerk fills on a document screen that no stocked document of the form fills,
// and why: there StartsAfresh cannot see the box kept from a loaded document.
// Each row names its boxes, comma-separated.
const std::vector<Known> unstockedBoxes = {
    {"FRMBILL", "TXTINV, TXT_MSG, TXT_SALES_PER, txtdisp",
     "not stocked yet: the stocked lab bill has no invoice, message, referrer or discount; until a state fills them a "
     "box kept there goes unseen"},
    {"FRMREC", "TXTBANK, TXTBKDT, TXTNAME, txtadno",
     "not stocked yet: the stocked receipt voucher is a cash receipt with no bank, cheque date or admission (its "
     "bank boxes are the receipt voucher's own mend, whose test types them and presses NEW)"},
    {"FRMPUR2", "TXTCHQDD, TXTCODE, Txtad3", "not stocked yet: the stocked GST purchase is paid in cash by a party of "
                                             "two address lines"},
    {"FRMPRR2", "TXTCODE, Txtad3", "not stocked yet: the stocked GST purchase return's party has two address lines"},
    {"FRMSRR2", "TXTAD2, TXTCODE, Txtad3", "not stocked yet: the stocked GST sales return's party has one address line"},
    {"FRMPURN", "TXTBKDT, TXTCHQDD, TXTCODE, TXTDISP, TXTPAYMENT, Txtad3",
     "not stocked yet: the stocked VAT purchase is on credit in cash, with no discount and a party of two address lines"},
    {"FRMSRRN", "TXTAD2, TXTBKDT, TXTCHQDD, TXTCODE, TXTDISP, TXTPAYMENT, Txtad3",
     "not stocked yet: the stocked VAT sales return is on credit in cash, with no discount and a party of one address "
     "line"},
    {"FRMPRRN", "TXTBKDT, TXTCHQDD, TXTCODE, TXTDISP, TXTPAYMENT, Txtad3",
     "not stocked yet: the stocked VAT purchase return is on credit in cash, with no discount"},
    {"fmsale", "TXTDISP, TXTTBL, TXTTXP", "not stocked yet: the stocked counter bill has no discount, table or extra"},
    {"FRMPRRAD", "TXTDISP, TXTTXP", "not stocked yet: the stocked older purchase return has no discount or extra"},
    {"r", "TXTDISP, TXTTXP", "not stocked yet: the stocked older sales return has no discount or extra"},
    {"FRMNKOTR", "TXTAD2, Txtad3", "the receipt's payer address comes with the admission, whose stocked address is one "
                                   "line"},
    {"FRMAC",
     "TXTAD2, TXTAD3, TXTAD4, TXTADM_SUB, TXTALTADM, TXTCP, TXTEMAIL, TXTFAX, TXTMOBILE, TXTTEL, TXTTM, txtadty, txtbs, "
     "txtccateg, txtfcateg, txtfocu, txtfree, txthsub, txtmocu, txtpg, txtreason, txtrem, txtsex, txttc, txttcdt, txttcn",
     "not stocked yet: the stocked admission fills its ward, bed, doctor, patient and parents; the box clearing of "
     "the rest is judged by the admission's own tests"},
    {"FRMNKOT",
     "TXTBANK, TXTBDT, TXTBKDT, TXTCHQDD, TXTFEECATEG, TXTFNAME, TXTMOBILE, TXTROLL, TXTTXP, TXT_AMT, TXT_DR, "
     "TXT_DR_AMT, TXT_PR, TXT_PRODUCT, TXT_Q_UN, TXT_TM, txt_dt_tm, txtadty",
     "not stocked yet: the stocked IPD bill is paid in cash with no bank boxes, and its entry boxes (charge, doctor, "
     "time) hold a line only while it is typed"},
};

class StockedFills : public ::testing::TestWithParam<Case>
{
};

// The boxes of the screen a clerk can fill: in sight, enabled and not read-only.
QSet<QString> fillableBoxes(Form* f)
{
    QSet<QString> out;
    const QObject* number = flowOf(f) ? flowOf(f)->parent() : nullptr;
    for (QLineEdit* box : f->findChildren<QLineEdit*>())
        if (box != number && Form::of(box) == f && !box->objectName().isEmpty() && box->isVisible() && box->isEnabled()
            && !box->isReadOnly() && !qobject_cast<QAbstractItemView*>(box->parentWidget()))
            out.insert(QStringLiteral("box ") + box->objectName());
    return out;
}

// Every box StartsAfresh compares that a clerk fills shows a text of some stocked
// document of the form other than the first new document's, unless a row of
// unstockedBoxes says why: a box kept from a loaded document is seen only where one
// fills it.
TEST_P(StockedFills, EveryBoxAClerkFillsIsFilledBySomeStockedDocument)
{
    const Case& c = GetParam();
    Stocked s(QLatin1String(deleterOf(c.form)), Stocked::Dated::Earlier);
    Program& p = s.p;
    ASSERT_NE(s.mm, nullptr);
    Form* f = openedOnANewDocument(s, c.form);
    ASSERT_NE(f, nullptr);
    const QMap<QString, QString> first = documentShown(f);
    QSet<QString> fillable = fillableBoxes(f), filled;
    for (const Case& st : statesOf(c)) {
        SCOPED_TRACE(caseName(st));
        if (!f) {
            f = openedOnANewDocument(s, c.form);
            ASSERT_NE(f, nullptr);
        }
        loadStored(p, st, f);
        ASSERT_FALSE(HasFatalFailure());
        fillable |= fillableBoxes(f);
        const QMap<QString, QString> now = documentShown(f);
        for (auto k = now.begin(); k != now.end(); ++k)
            if (!k.value().isEmpty() && k.value() != first.value(k.key()))
                filled.insert(k.key());
        forms().unload(QLatin1String(c.form));
        settle();
        f = nullptr;
    }
    QStringList unfilled;
    for (const QString& box : fillable)
        if (first.contains(box) && !filled.contains(box) && !rowFor(unstockedBoxes.data(), unstockedBoxes.size(), c.form, box))
            unfilled << box.mid(4);
    unfilled.sort();
    std::fprintf(stderr, "STOCKED FILLS %s: %d of %d boxes a clerk fills\n", c.form, int(fillable.size() - unfilled.size()),
                 int(fillable.size()));
    EXPECT_EQ(unfilled, QStringList()) << c.form << ": no stocked document fills these boxes, and no row of unstockedBoxes "
                                                    "says why";
}

INSTANTIATE_TEST_SUITE_P(EveryDocumentForm, StockedFills, ::testing::ValuesIn(resavedCases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return caseName(info.param); });

// A form left out of StartsAfresh is a document form of the loaded sweep, with a reason.
TEST(StartsAfreshTables, NameDocumentFormsOfTheLoadedSweep)
{
    for (const Known& k : noFirstNew) {
        EXPECT_TRUE(std::any_of(std::begin(Cases), std::end(Cases), [&](const Case& c) { return qstrcmp(c.form, k.form) == 0; }))
            << k.form;
        EXPECT_GT(std::strlen(k.reason), 20u) << k.form;
    }
}

// Pick boxes whose Enter on the empty box takes an entry at once, as their screen is
// specified: the form, the box, the reason.
const Known takesAtOnce[] = {
    {"FRMNKOT", "TXT_DR",
     "the IPD bill's visit doctor: Enter on the empty box shows the doctor list with its first doctor selected and "
     "takes that doctor with his fee, as its screen is specified; the visit is added only by its own Add"},
    {"FRMBILL", "TXT_SALES_PER",
     "the lab bill's referrer: Enter on the empty box sets \" SELF\" and goes on to the discount, as its screen is "
     "specified; \" SELF\" names no doctor"},
};

// Pick boxes whose Esc over their open list is their own, as their screen is specified:
// the form, the box, the reason. None now: one Esc over any list closes it alone.
const std::vector<Known> escapeTakesShown{};

// Document forms whose new document shows no pick box to try: the form and the reason
// (the finding column names where its lists are tried instead).
const Known noPickBox[] = {
    {"FRMPAY", "grid", "its account list is a grid cell's, tried by AccountPick.OneEscOverTheAccountListClosesTheListAlone"},
    {"FRMJVNAD", "grid", "its account list is a grid cell's, tried by AccountPick.OneEscOverTheAccountListClosesTheListAlone"},
    {"FRMCNAD", "grid", "its account list is a grid cell's, tried by AccountPick.OneEscOverTheAccountListClosesTheListAlone"},
    {"FRMJVADD", "grid", "its account list is a grid cell's, tried by AccountPick.OneEscOverTheAccountListClosesTheListAlone"},
    {"FRMCNADD", "grid", "its account list is a grid cell's, tried by AccountPick.OneEscOverTheAccountListClosesTheListAlone"},
    {"FRMREC", "grid", "its account list is a grid cell's, tried by AccountPick.OneEscOverTheAccountListClosesTheListAlone"},
    {"FRMNKOTR", "grid",
     "its payment types are a grid line's list, tried by PickSweep (sweepwalkloaded_test); its payer box shows filled"},
};

// The screens with a number and a pick box, and the lab bill, whose number box opens only
// to the supervisor.
std::vector<std::string> pickForms()
{
    std::vector<std::string> names;
    for (const Proposed& c : ProposingForms)
        names.emplace_back(c.form);
    names.emplace_back("FRMBILL");
    return names;
}

class EmptyPick : public ::testing::TestWithParam<std::string>
{
};

// Whether the clerk sees the box: shown, and not under a panel laid over it.
bool boxInSight(QLineEdit* box)
{
    if (!box->isVisible() || box->visibleRegion().isEmpty())
        return false;
    QWidget* window = box->window();
    QWidget* at = window->childAt(box->mapTo(window, box->rect().center()));
    return at == box || box->isAncestorOf(at);
}

// The pick boxes of the screen as it opens for a new document, each box in sight and
// empty, by name.
QStringList emptyPicksInSight(Form* f)
{
    QStringList names;
    for (QObject* o : f->findChildren<QObject*>())
        if (const auto* pick = dynamic_cast<const PickList*>(o)) {
            QLineEdit* box = pick->box();
            if (box && Form::of(box) == f && boxInSight(box) && box->isEnabled() && !box->isReadOnly()
                && box->text().trimmed().isEmpty() && !box->objectName().isEmpty())
                names << box->objectName();
        }
    names.removeDuplicates();
    names.sort();
    return names;
}

// On the screen's first new document, each empty pick box and typed combo box in sight is
// clicked into and Enter pressed once, on a screen opened afresh for each box: the box
// takes no entry the clerk has not seen. It stays empty (its list shown, or the keys gone
// on where the box may stay empty), or it shows the entry its list shows current. Esc
// over a pick list then shown closes the list alone.
TEST_P(EmptyPick, EnterOnAnEmptyPickBoxTakesNoEntryUnseen)
{
    const QString name = QString::fromStdString(GetParam());
    Stocked s;
    Program& p = s.p;
    ASSERT_NE(s.mm, nullptr);
    settle();
    p.env.msgs.questionsAnswerNo = true;
    const QByteArray form = name.toLatin1();
    Form* f = openedAsItsOpenerOpensIt(s, form.constData());
    ASSERT_NE(f, nullptr) << "does not open: " << p.env.msgs.texts().join(" | ").toStdString();
    const QStringList picks = emptyPicksInSight(f);
    std::fprintf(stderr, "EMPTY PICKS %s: %s\n", form.constData(), qPrintable(picks.join(QLatin1Char(' '))));
    QStringList open, tried;
    // The screen opened again after a box was tried, as its opener opens it.
    const auto afresh = [&] {
        if (tried.isEmpty())
            return true;
        forms().unload(name);
        settle();
        f = openedAsItsOpenerOpensIt(s, form.constData());
        return f != nullptr;
    };
    for (const QString& boxName : picks) {
        ASSERT_TRUE(afresh()) << "does not open again";
        PickList* pick = nullptr;
        for (QObject* o : f->findChildren<QObject*>())
            if (auto* candidate = dynamic_cast<PickList*>(o); candidate && candidate->box()->objectName() == boxName)
                pick = candidate;
        ASSERT_NE(pick, nullptr) << boxName.toStdString();
        QLineEdit* box = pick->box();
        if (!boxInSight(box) || !box->text().trimmed().isEmpty())
            continue;
        QTest::mouseClick(box, Qt::LeftButton);
        settle();
        if (QApplication::focusWidget() != box) {
            std::fprintf(stderr, "EMPTY PICKS %s: %s takes no click\n", form.constData(), qPrintable(boxName));
            continue;
        }
        tried << boxName;
        p.env.msgs.clear();
        pressEnter(box);
        settle();
        const QString held = box->text().trimmed();
        const QListWidgetItem* current = pick->list()->currentItem();
        const bool seen = pick->list()->isVisible() && current && current->text().trimmed() == held;
        const bool listed = std::any_of(std::begin(takesAtOnce), std::end(takesAtOnce), [&](const Known& k) {
            return name == QLatin1String(k.form) && boxName == QLatin1String(k.finding);
        });
        if (!held.isEmpty() && !seen && !listed)
            open << QStringLiteral("Enter on the empty %1 took \"%2\", an entry the clerk was not shown").arg(boxName, held);
        else if ((held.isEmpty() || seen) && listed)
            open << QStringLiteral("%1's row in takesAtOnce is stale: its empty Enter took nothing unseen").arg(boxName);
        // Esc over the list that Enter showed closes the list and nothing else: the screen
        // stays, nothing is asked, and the keys are back in the box.
        const bool ownEscape = std::any_of(std::begin(escapeTakesShown), std::end(escapeTakesShown), [&](const Known& k) {
            return name == QLatin1String(k.form) && boxName == QLatin1String(k.finding);
        });
        if (ownEscape || !pick->list()->isVisible() || !forms().isLoaded(name) || !QApplication::focusWidget())
            continue;
        p.env.msgs.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        settle();
        if (!forms().isLoaded(name))
            open << QStringLiteral("Esc over %1's open list closed the screen").arg(boxName);
        else if (pick->list()->isVisible())
            open << QStringLiteral("Esc over %1's open list left it in sight").arg(boxName);
        else if (QApplication::focusWidget() != box)
            open << QStringLiteral("after Esc closed %1's list the keys are in %2").arg(boxName, QApplication::focusWidget()
                                                                                                ? QApplication::focusWidget()->objectName()
                                                                                                : QStringLiteral("nothing"));
        if (!p.env.msgs.texts().isEmpty())
            open << QStringLiteral("Esc over %1's open list said: %2").arg(boxName, p.env.msgs.texts().join(" | "));
        // Enter on the box still empty shows the list again, and the next Enter takes the
        // entry shown current (or goes on, the box empty, where it may stay so).
        if (!forms().isLoaded(name) || QApplication::focusWidget() != box || !box->text().trimmed().isEmpty())
            continue;
        pressEnter(box);
        settle();
        if (!box->text().trimmed().isEmpty() && !pick->list()->isVisible()) {
            open << QStringLiteral("Enter after Esc on the empty %1 took \"%2\" with no list in sight")
                        .arg(boxName, box->text().trimmed());
            continue;
        }
        const QListWidgetItem* again = pick->list()->currentItem();
        if (!pick->list()->isVisible() || !again || !box->text().trimmed().isEmpty())
            continue;
        const QString shown = again->text().trimmed();
        p.env.msgs.clear();
        pressEnter(box);
        settle();
        if (!forms().isLoaded(name) || !box->isVisible())
            continue;
        const QString taken = box->text().trimmed();
        if (taken.isEmpty() && QApplication::focusWidget() == box && !pick->list()->isVisible())
            open << QStringLiteral("the second Enter on the empty %1 took nothing of the shown \"%2\"").arg(boxName, shown);
        else if (!taken.isEmpty() && !taken.contains(shown, Qt::CaseInsensitive) && !shown.contains(taken, Qt::CaseInsensitive))
            open << QStringLiteral("the second Enter on the empty %1 took \"%2\", not the shown \"%3\"").arg(boxName, taken, shown);
    }
    // The same for each empty combo box in sight that takes typing: Enter on it takes no
    // entry of its list that its list did not show current.
    QStringList combos;
    for (QComboBox* c : f->findChildren<QComboBox*>())
        if (c->isEditable() && Form::of(c) == f && c->isVisible() && c->isEnabled() && !c->visibleRegion().isEmpty()
            && c->currentText().trimmed().isEmpty() && !c->objectName().isEmpty())
            combos << c->objectName();
    combos.sort();
    for (const QString& comboName : combos) {
        ASSERT_TRUE(afresh()) << "does not open again";
        auto* combo = f->findChild<QComboBox*>(comboName);
        ASSERT_NE(combo, nullptr) << comboName.toStdString();
        QTest::mouseClick(combo->lineEdit(), Qt::LeftButton);
        settle();
        if (!combo->isAncestorOf(QApplication::focusWidget()) && QApplication::focusWidget() != combo) {
            std::fprintf(stderr, "EMPTY PICKS %s: %s takes no click\n", form.constData(), qPrintable(comboName));
            continue;
        }
        tried << comboName;
        p.env.msgs.clear();
        pressEnter(QApplication::focusWidget());
        settle();
        if (!combo)
            continue;
        const QString held = combo->currentText().trimmed();
        const bool seen = combo->view()->isVisible() && combo->view()->currentIndex().data().toString().trimmed() == held;
        if (!held.isEmpty() && !seen)
            open << QStringLiteral("Enter on the empty %1 took \"%2\", an entry the clerk was not shown").arg(comboName, held);
    }
    std::fprintf(stderr, "EMPTY PICKS %s: %d boxes tried\n", form.constData(), int(tried.size()));
    // A form where nothing was tried is named with its reason, or fails: a sweep that
    // could not act passes nothing.
    const bool noBox = std::any_of(std::begin(noPickBox), std::end(noPickBox),
                                   [&](const Known& k) { return name == QLatin1String(k.form); });
    if (tried.isEmpty() && !noBox)
        open << QStringLiteral("no pick box or combo box was tried, and noPickBox gives no reason");
    else if (!tried.isEmpty() && noBox)
        open << QStringLiteral("its row in noPickBox is stale: %1 tried").arg(tried.join(QLatin1Char(' ')));
    EXPECT_EQ(open, QStringList()) << form.constData() << ":\n" << open.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryNumberedForm, EmptyPick, ::testing::ValuesIn(pickForms()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// The rows the stores' row writers make of a line that holds a figure of its own where the
// form's box or cell puts what is typed (its rate, quantity, debit or amount), each line
// alone on a document of nothing else: the column a writer puts the figure in is the
// column the save stores it in.
db::Values opdRate(double f)
{
    hospital::OpdLine l;
    l.rate = money::Paise::fromRupees(f);
    return hospital::opdLineRow({}, 0, {}, 1, l);
}
db::Values opdQuantity(double f)
{
    hospital::OpdLine l;
    l.quantity = f;
    return hospital::opdLineRow({}, 0, {}, 1, l);
}
db::Values ipdRate(double f)
{
    hospital::CountedLine l;
    l.rate = money::Paise::fromRupees(f);
    return hospital::ipdLineRow(0, {}, l, 1);
}
db::Values receiptAmount(double f)
{
    hospital::CountedReceiptLine l;
    l.amount = money::Paise::fromRupees(f);
    return hospital::receiptLineRow({}, 0, {}, l);
}
db::Values voucherDebit(double f) { return accounts::voucherLineRow(0, {}, {.debit = money::Paise::fromRupees(f)}, {}, {}, 0); }
db::Values receiptVoucherDebit(double f)
{
    return accounts::receiptVoucherLineRow({}, 0, {.debit = money::Paise::fromRupees(f)}, {});
}
db::Values counterRate(double f)
{
    older::ReturnLine l;
    l.row = 1;
    l.rate = money::Paise::fromRupees(f);
    return older::lineColumns({}, l, 0);
}
db::Values counterQuantity(double f)
{
    older::ReturnLine l;
    l.row = 1;
    l.qty = f;
    return older::lineColumns({}, l, 0);
}
db::Values kotQuantity(double f)
{
    kot::KotLine l;
    l.row = 1;
    l.qty = f;
    return kot::kotLineRow({}, 0, l);
}
// A GST bill of one line of PEN at 12.50 by the quantity, and a VAT bill of one line of
// PEN, 7 at the rate, each saved as the kind.
db::Values gstQuantity(const TradingKind& kind, double f)
{
    testbills::TypedGstBill b;
    b.bill.taxClass = QStringLiteral("CGST PURCHASE");
    ItemRow& r = b.bill.items[0];
    r.cell[Description] = QStringLiteral("PEN");
    r.cell[Qty] = QString::number(f, 'f', 2);
    r.cell[Rate] = QStringLiteral("12.50");
    r.cell[Amount] = r.line.PR_EX_TX_AMT = QString::number(f * 12.5, 'f', 2);
    const std::vector<db::Values> rows = tradingLineRows(testbills::read(b, kind), 0);
    return rows.empty() ? db::Values() : rows.front();
}
db::Values vatLine(const VatKind& kind, double qty, double rate)
{
    BillDocument b = testbills::ofKind(testbills::vatBill(), kind);
    testbills::setItems(b, vatItems({{QStringLiteral("PEN"), numtext::everyDigit(qty), QString::number(rate, 'f', 2),
                          QString::number(qty * rate, 'f', 2), QStringLiteral("5"), QString()}}));
    const std::vector<db::Values> rows = tradingLineRows(b, 0);
    return rows.empty() ? db::Values() : rows.front();
}
// The lab bill's rate on its line; its collection charge on a line, its discount and
// its payment on its totals row, each of a bill of one test of 1,000.00, so that no net
// or due worked out from them equals the figure.
db::Values labRate(double f)
{
    hospital::LabLine l;
    l.qty = 1;
    l.rate = money::Paise::fromRupees(f);
    return hospital::labLineRow({}, 0, {}, 1, l);
}
hospital::LabBill labBillOfOneTest()
{
    hospital::LabBill b;
    hospital::LabLine l;
    l.testName = QStringLiteral("CBC");
    l.qty = 1;
    l.rate = l.amount = money::Paise(100000);
    b.lines = {l};
    return b;
}
db::Values labCharge(double f)
{
    hospital::LabBill b = labBillOfOneTest();
    b.charge = money::Paise::fromRupees(f);
    return hospital::labLineRow(b, 0, {}, 1, {});
}
db::Values labDiscount(double f)
{
    hospital::LabBill b = labBillOfOneTest();
    b.discount = money::Paise::fromRupees(f);
    return hospital::labTotalsRow(b, 0, {}, {});
}
db::Values labPaid(double f)
{
    hospital::LabBill b = labBillOfOneTest();
    b.paid = money::Paise::fromRupees(f);
    return hospital::labTotalsRow(b, 0, {}, {});
}
db::Values purchaseQuantity(double f) { return gstQuantity(GstPurchase, f); }
db::Values purchaseReturnQuantity(double f) { return gstQuantity(GstPurchaseReturn, f); }
db::Values salesReturnQuantity(double f) { return gstQuantity(GstSalesReturn, f); }
db::Values vatPurchaseQuantity(double f) { return vatLine(vatPurchase(), f, 12.5); }
db::Values vatPurchaseRate(double f) { return vatLine(vatPurchase(), 7, f); }
db::Values vatSalesReturnRate(double f) { return vatLine(vatSaleReturn(), 7, f); }
db::Values vatPurchaseReturnRate(double f) { return vatLine(vatPurchaseReturn(), 7, f); }

// A document typed by keys from the focus its screen gives, a figure of its own in a line,
// and saved by the screen's own key: the figure stands in the column its store's row
// writer maps it to. The keys ("|" is F2, "^" a click on the SAVE in sight with Yes to its
// question), the figure as typed, where it is stored.
struct TypedFigure
{
    const char* form;
    const char* typed; // the figure as typed
    const char* table; // the table the line's rows are stored in (its name after the year's code)
    db::Values (*writer)(double figure); // the store's row of a line holding the figure
    const char* keys;
    double stored;
    // The answers to the questions the keys meet, in turn ("Y" Yes, "N" No); past them,
    // No.
    const char* answers = "";
    // A master, which keeps no numbered document: opened as its opener opens it.
    bool master = false;
};
void PrintTo(const TypedFigure& c, std::ostream* os) { *os << c.form << " " << c.typed; }

// Quantities are typed with a fraction, which every bill and order takes: a line read or
// stored in whole units shows.
// The keys several figures share. The counter and the older returns: number, date, no
// table, no party; PAD, 2 at a rate typed; F2, the discount, and Enter in VAT % saves,
// No to the print.
const char* const CounterKeys = "\n\n\n\npad\n2\n1,234.56\n|\n\n";
// A GST bill: date, code, the CGST class, the party; PEN 7.5 priced in the pop-up as it
// proposes; F2 twice, Enter to the payment account, CASH, and Enter in the payment saves.
const char* const GstKeys = "\n\ncg\n\nac\npe\n7.5\n\n\n\n\n\n\n||\nca\n\n";
// A GST return: the same, but F2 twice lands on the payment account itself (no party bill
// number), where CASH is typed.
const char* const GstReturnKeys = "\n\ncg\n\nac\npe\n7.5\n\n\n\n\n\n\n||ca\n\n";
// The OPD bill: the date; the doctor shown and taken; mobile and the patient's header;
// the consultation line's quantity and rate typed over; F2, CASH, and Enter in the
// payment saves, Yes to it, No to the prints.
const char* const OpdKeys = "\n\n\n98300\nRAM\nMAIN ROAD\n\n\n40/M\n70\n120/80\n\n2.5\n1,234.56\n\n|CASH\n\n";
// The lab bill: the date and the reference as proposed, a mobile, the GENERAL patient
// type, a salutation from its list, the name, the age and its unit, DR SEN; CBC by its
// name, its RATE typed over (Up and Right from the next line); F2, the discount, the
// collection charge and the payment typed, and Enter on PRINT PREVIEW, where the payment
// leaves the keyboard, saves, No to the print. Each footer figure written back plainly
// ("112.5", "1056.78") is out of the one money text.
const char* const LabKeys = "\n\n98300\ng\nm\nRAM\n40\n\n\nsen\ncbc\n\u2191\u2192\u21921,234.56\n|112.50\n1,056.78\n2,100.50\n\n";
// A VAT bill: date, code, the party; PEN 7.5 at a rate typed over the proposed one; F2,
// Enter down the footer to the payment account, CASH, and Enter in the payment saves.
const char* const VatKeys = "\n\nac\npe\n7.5\n1,234.56\n\n\n|\n\n\n\n\n\nca\n\n";

// The masters' rows, by the columns their stores write a figure into.
db::Values doctorCharge(double figure) { return {{QStringLiteral("CPER"), figure}}; }
db::Values wardRate(double figure) { return {{QStringLiteral("AMOUNT"), figure}}; }

const TypedFigure TypedFigures[] = {
    {"fmsale", "1,234.56", "COUNTER_SALES", counterRate, CounterKeys, 1234.56},
    {"fmsale", "3.5", "COUNTER_SALES", counterQuantity, "\n\n\n\npad\n3.5\n1,234.56\n|\n\n", 3.5},
    // The proposed number and date; a party debited by an amount typed, the cash
    // credited; F2 and SAVE.
    {"FRMPAY", "1,234.56", "PAYMENT", voucherDebit, "\n\nD\nACME STORES\n1,234.56\n\n\n\n\nCASH\n\n\n\n\n|^", 1234.56},
    // The journal and the contra by the same keys: a party or the bank debited, another
    // account credited.
    {"FRMJVNAD", "1,234.56", "JOURNAL", voucherDebit, "\n\nD\nACME STORES\n1,234.56\n\n\n\n\nACME TRADERS\n\n\n\n\n|^", 1234.56},
    {"FRMCNAD", "1,234.56", "CONTRA", voucherDebit, "\n\nD\nSTATE BANK\n1,234.56\n\n\n\n\nCASH\n\n\n\n\n|^", 1234.56},
    // The receipt voucher: the number, date and bank passed over; the cash debited, a
    // party credited; F2 and SAVE.
    {"FRMREC", "1,234.56", "RECEIVE", receiptVoucherDebit, "\n\n\nD\nc\n1,234.56\n\nC\nACME STORES\n1,234.56\n\n|^", 1234.56},
    {"FRMSRR2", "7.5", "SRR", salesReturnQuantity, GstReturnKeys, 7.5, "YN"},
    {"FRMPRR2", "7.5", "PRR", purchaseReturnQuantity, GstReturnKeys, 7.5, "YN"},
    {"FRMNKOTO", "1,234.56", "SALES", opdRate, OpdKeys, 1234.56, "YNN"},
    {"FRMNKOTO", "2.5", "SALES", opdQuantity, OpdKeys, 2.5, "YNN"},
    {"FRMBILL", "1,234.56", "SALES", labRate, LabKeys, 1234.56, "N"},
    {"FRMBILL", "1,056.78", "SALES", labCharge, LabKeys, 1056.78, "N"},
    {"FRMBILL", "112.50", "DSALE", labDiscount, LabKeys, 112.5, "N"},
    {"FRMBILL", "2,100.50", "DSALE", labPaid, LabKeys, 2100.5, "N"},
    // The receipt: the stocked admission taken from the list it opens on; an ADVANCE
    // line by its first letter at an amount typed; F2, CASH, and Enter in the payment
    // saves, Yes to it, No to the print.
    {"FRMNKOTR", "1,234.56", "RECEIVE", receiptAmount, "\na\n1,234.56\n|c\n\n", 1234.56, "YN"},
    // The order's date, its table and its waiter; the item of code 2 (PAD) and its
    // quantity; SAVE.
    {"FRMKOT", "3.5", "KOT", kotQuantity, "\n\nGARDEN\nRAJU\n2\n3.5\n|^", 3.5},
    {"FRMPUR2", "7.5", "PUR", purchaseQuantity, GstKeys, 7.5, "YN"},
    {"FRMPURN", "7.5", "PUR", vatPurchaseQuantity, VatKeys, 7.5, "YN"},
    {"FRMPURN", "1,234.56", "PUR", vatPurchaseRate, VatKeys, 1234.56, "YN"},
    {"FRMSRRN", "1,234.56", "SRR", vatSalesReturnRate, VatKeys, 1234.56, "YN"},
    {"FRMPRRN", "1,234.56", "PRR", vatPurchaseReturnRate, VatKeys, 1234.56, "YN"},
    {"FRMPRRAD", "1,234.56", "PRR", counterRate, CounterKeys, 1234.56},
    {"r", "1,234.56", "SRR", counterRate, CounterKeys, 1234.56},
    // Enter on the admission list opens the stored stay; the entry row's date and time,
    // DRESSING at a rate typed over its price for today alone, Add; F2 and Enter down the
    // footer: Enter in the cheque date saves, Yes to it, No to the prints.
    {"FRMNKOT", "1,234.56", "NFEE", ipdRate, "\n\n\nDRESS\n1,234.56\n1\n\n\n|\n\n\n\n\n", 1234.56, "YNN"},
    // The IPD edit: the stocked bill opened by its number, its first line's CHARGE typed
    // over; F2, Enter down the footer to the payment account, CASH, and Enter in the
    // payment saves, Yes to it, No to the prints.
    {"FRMNKOTE", "1,234.56", "NFEE", ipdRate, "1\n\n\n\n\n\n1,234.56\n\n|\n\n\nca\n\n", 1234.56, "YNN"},
    // The doctor master opens on the first doctor's SN: his visit charge typed over,
    // SAVE.
    {"FRMDRE", "1,234.56", "DNMK", doctorCharge, "\u2192\u21921,234.56\n^", 1234.56, "", true},
    // The ward rates: the stocked ward by its first letters, DRESSING on the first line,
    // new, its amount typed; SAVE.
    {"FRMNM", "1,234.56", "FEED", wardRate, "gen\ndress\nN\n1,234.56\n^", 1234.56, "", true},
};

// The rows of `after` that `before` does not hold, each table's by itself: the rows a
// save wrote or rewrote, so that a figure is looked for in the document saved and never
// in an earlier one.
QMap<QString, QList<QStringList>> rowsWritten(const QMap<QString, QList<QStringList>>& before,
                                              const QMap<QString, QList<QStringList>>& after)
{
    QMap<QString, QList<QStringList>> out;
    for (auto it = after.begin(); it != after.end(); ++it) {
        QList<QStringList> earlier = before.value(it.key());
        for (const QStringList& row : it.value())
            if (!earlier.removeOne(row))
                out[it.key()] << row;
    }
    return out;
}

// Every figure the form shows in sight, in paise: its labels', boxes' and grid cells'
// texts that read as a figure (grouped or not).
QSet<qint64> figuresShown(Form* f, bool cellsOnly = false)
{
    // A label may say several figures ("Vat on 9,259.20 @ 18% = 1,666.66"): each counts.
    static const QRegularExpression figure(QStringLiteral(R"((?<![\d,])(?<!\d\.)\d[\d,]*(?:\.\d+)?)"));
    QSet<qint64> out;
    const auto take = [&out](const QString& text) {
        for (const auto& m : figure.globalMatch(text))
            if (const std::optional<double> v = numtext::number(m.captured(0).remove(QLatin1Char(','))))
                out.insert(std::llround(*v * 100));
    };
    for (QLabel* l : f->findChildren<QLabel*>())
        if (!cellsOnly && l->isVisible())
            take(l->text());
    for (QLineEdit* b : f->findChildren<QLineEdit*>())
        if (!cellsOnly && b->isVisible())
            take(b->text());
    for (QAbstractItemView* v : f->findChildren<QAbstractItemView*>()) {
        if (!v->isVisible() || !v->model())
            continue;
        const auto* table = qobject_cast<const QTableView*>(v);
        for (int r = 0; r < v->model()->rowCount(); ++r)
            for (int c = 0; c < v->model()->columnCount(); ++c)
                if (!table || !table->isColumnHidden(c))
                    take(v->model()->index(r, c).data(Qt::DisplayRole).toString());
    }
    return out;
}

// A document typed by the keys of a TypedFigure and saved: what the screen showed just
// before the key that saved it, and the rows the save wrote.
struct TypedAndSaved
{
    QStringList filled;   // figures in sight out of the one money text, or unmarked
    QSet<qint64> shown;   // every figure in sight, in paise
    QSet<qint64> cells;   // the figures of the grid cells in sight, in paise
    QMap<QString, QList<QStringList>> rows;
    std::string said;
};

void typeAndSave(const TypedFigure& c, TypedAndSaved& out)
{
    Stocked s;
    Program& p = s.p;
    p.env.msgs.questionsAnswerNo = true;
    Form* f = c.master ? openedAsItsOpenerOpensIt(s, c.form) : openedOnANewDocument(s, c.form);
    ASSERT_NE(f, nullptr);
    const qint64 changes = changesMade();
    const QMap<QString, QList<QStringList>> before = everyRow();
    for (const char* a = c.answers; *a; ++a)
        p.env.answer(*a == 'Y' ? MessageBox::Yes : MessageBox::No);
    if (qEnvironmentVariableIsSet("HD_SWEEP_MESSAGES"))
        std::fprintf(stderr, "TYPED %s from %s\n", c.form, describe(QApplication::focusWidget()).c_str());
    // What the filled document shows just before the key that saves it.
    const auto look = [&] {
        out.filled = unmarkedFigures(f, QLatin1String(c.form)) + moneyshown::faults(f);
        out.shown = figuresShown(f);
        out.cells = figuresShown(f, true);
    };
    QString keys = QString::fromUtf8(c.keys);
    const bool saveClick = keys.endsWith(QLatin1Char('^'));
    keys.chop(saveClick ? 1 : 0);
    const QStringList parts = keys.split(QLatin1Char('|'));
    for (int i = 0; i < parts.size(); ++i) {
        if (i > 0 && QApplication::focusWidget())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        // Each Enter's events done before the next key, as a clerk's typing leaves them:
        // a grid takes a cell's edit only then.
        QStringList pieces = parts[i].split(QLatin1Char('\n'));
        for (int k = 0; k < pieces.size(); ++k) {
            if (changesMade() == changes)
                look();
            const QString piece = pieces[k] + (k + 1 < pieces.size() ? QStringLiteral("\n") : QString());
            ASSERT_TRUE(piece.isEmpty() || typeIntoFocus(piece)) << "the keyboard left the program at part " << i;
            settle();
            if (qEnvironmentVariableIsSet("HD_SWEEP_MESSAGES"))
                std::fprintf(stderr, "TYPED %s \"%s\": on %s, said %s\n", c.form, qPrintable(piece.trimmed()),
                             describe(QApplication::focusWidget()).c_str(), qPrintable(p.env.msgs.texts().join(" | ")));
        }
    }
    if (saveClick) {
        look();
        QPushButton* save = saveButton(f);
        ASSERT_NE(save, nullptr) << "no SAVE button in reach";
        p.env.msgs.answers = {MessageBox::Yes};
        QTest::mouseClick(save, Qt::LeftButton);
        settle();
    }
    closePreviews();
    settle();
    out.said = p.env.msgs.texts().join(" | ").toStdString();
    ASSERT_NE(changesMade(), changes) << c.form << " stored nothing: " << out.said << "; the keyboard is on "
                                      << describe(QApplication::focusWidget());
    out.rows = rowsWritten(before, everyRow());
}

class StoresTyped : public ::testing::TestWithParam<TypedFigure>
{
};

TEST_P(StoresTyped, AFigureTypedIntoALineIsStoredInItsOwnColumn)
{
    const TypedFigure& c = GetParam();
    const QStringList written = writerColumns(c.writer(c.stored), c.stored);
    ASSERT_EQ(written.size(), 1) << c.form << ": the row writer puts " << c.typed << " in {"
                                 << written.join(QStringLiteral(", ")).toStdString() << "}";
    const QByteArray column = written.front().toLatin1();
    const StoredAt at{c.form, c.typed, c.table, column.constData()};
    TypedAndSaved saved;
    typeAndSave(c, saved);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(saved.filled, QStringList()) << "filled, before its save";
    EXPECT_TRUE(holdsFigureIn(saved.rows, at, c.stored))
        << c.form << ": \"" << c.typed << "\" typed is not in " << c.table << "." << at.column << ", but in {"
        << columnsHolding(saved.rows, c.stored).join(QStringLiteral(", ")).toStdString() << "}; said: " << saved.said;
}

INSTANTIATE_TEST_SUITE_P(EveryLineKind, StoresTyped, ::testing::ValuesIn(TypedFigures),
                         [](const ::testing::TestParamInfo<TypedFigure>& info) {
                             return std::string(info.param.form) + "_"
                                    + writerColumns(info.param.writer(info.param.stored), info.param.stored)
                                          .join(QLatin1Char('_'))
                                          .toStdString();
                         });

// The money columns a store works out from a document's lines (a line's amount, its tax
// amounts, the totals, the net, the round off), each "TABLE.COLUMN", by the form whose
// save writes them; a column the row leaves empty is passed. A line's column ("@") is
// found among the grid's cells in sight, the others anywhere on the screen.
struct WorkedOut
{
    const char* form;
    QStringList columns;
    // Where set, the reason a column may hold the sum of two figures shown (the net
    // before its round off, where the screen shows its parts and the rounded net).
    const char* sums = nullptr;
};
const WorkedOut workedOut[] = {
    {"fmsale", {"@COUNTER_SALES.AMOUNT", "COUNTER_DSALE.gross", "COUNTER_DSALE.discount", "COUNTER_DSALE.sv_amt", "COUNTER_DSALE.net_amount"}},
    {"FRMPAY", {"PAYMENT.DEBIT", "PAYMENT.CREDIT", "LEDGER.DEBIT", "LEDGER.CREDIT"}},
    {"FRMJVNAD", {"JOURNAL.DEBIT", "JOURNAL.CREDIT", "LEDGER.DEBIT", "LEDGER.CREDIT"}},
    {"FRMCNAD", {"CONTRA.DEBIT", "CONTRA.CREDIT", "LEDGER.DEBIT", "LEDGER.CREDIT"}},
    {"FRMREC", {"RECEIVE.DEBIT", "RECEIVE.CREDIT", "LEDGER.DEBIT", "LEDGER.CREDIT"}},
    {"FRMSRR2", {"@SRR.AMOUNT", "SRR.DDIS_AMT", "SRR.DTAX_AMT", "SRR.D_CGST_AMT", "SRR.D_SGST_AMT", "DSRR.GROSS", "DSRR.NET_AMOUNT", "DSRR.SUN_TOT", "DSRR.DTX1_ON", "DSRR.DTX1_AMT", "DSRR.DTX1_AMT2", "DSRR.DTX2_ON", "DSRR.DTX2_AMT", "DSRR.DTX2_AMT2", "DSRR.DTX3_ON", "DSRR.DTX3_AMT", "DSRR.DTX3_AMT2", "LEDGER.DEBIT", "LEDGER.CREDIT"}},
    {"FRMPRR2", {"@PRR.AMOUNT", "PRR.DDIS_AMT", "PRR.DTAX_AMT", "PRR.D_CGST_AMT", "PRR.D_SGST_AMT", "DPRR.GROSS", "DPRR.NET_AMOUNT", "DPRR.SUN_TOT", "DPRR.DTX1_ON", "DPRR.DTX1_AMT", "DPRR.DTX1_AMT2", "DPRR.DTX2_ON", "DPRR.DTX2_AMT", "DPRR.DTX2_AMT2", "DPRR.DTX3_ON", "DPRR.DTX3_AMT", "DPRR.DTX3_AMT2", "LEDGER.DEBIT", "LEDGER.CREDIT"}},
    {"FRMPUR2", {"@PUR.AMOUNT", "PUR.DDIS_AMT", "PUR.DTAX_AMT", "PUR.D_CGST_AMT", "PUR.D_SGST_AMT", "DPUR.GROSS", "DPUR.NET_AMOUNT", "DPUR.SUN_TOT", "DPUR.DTX1_ON", "DPUR.DTX1_AMT", "DPUR.DTX1_AMT2", "DPUR.DTX2_ON", "DPUR.DTX2_AMT", "DPUR.DTX2_AMT2", "DPUR.DTX3_ON", "DPUR.DTX3_AMT", "DPUR.DTX3_AMT2", "LEDGER.DEBIT", "LEDGER.CREDIT"}},
    {"FRMNKOTO", {"@SALES.AMOUNT", "DSALE.gross", "DSALE.discount", "DSALE.net_amount", "DSALE.dues", "LEDGER.DEBIT", "LEDGER.CREDIT"}},
    {"FRMBILL", {"@SALES.AMOUNT", "SALES.DISC_AMT", "SALES.BILL_TOTAL", "SALES.DUE", "DSALE.TOTAL", "DSALE.NET_AMOUNT", "DSALE.DUE"}},
    {"FRMNKOTR", {"DREC.gross", "DREC.discount", "DREC.net_amount", "DREC.dues", "LEDGER.DEBIT", "LEDGER.CREDIT"}},
    {"FRMKOT", {"@KOT.AMOUNT"}},
    {"FRMPURN", {"@PUR.AMOUNT", "DPUR.GROSS", "DPUR.NET_AMOUNT", "DPUR.discount", "DPUR.framt", "DPUR.DTX1_ON", "DPUR.DTX1_AMT", "DPUR.DTX2_ON", "DPUR.DTX2_AMT", "DPUR.DTX3_ON", "DPUR.DTX3_AMT", "DPUR.DTX4_ON", "DPUR.DTX4_AMT", "LEDGER.DEBIT", "LEDGER.CREDIT"},
     "the VAT bill stores its net before the round off, the gross and the tax the footer shows; the round off is posted on its own"},
    {"FRMSRRN", {"@SRR.AMOUNT", "DSRR.GROSS", "DSRR.NET_AMOUNT", "DSRR.discount", "DSRR.framt", "DSRR.DTX1_ON", "DSRR.DTX1_AMT", "DSRR.DTX2_ON", "DSRR.DTX2_AMT", "DSRR.DTX3_ON", "DSRR.DTX3_AMT", "DSRR.DTX4_ON", "DSRR.DTX4_AMT", "LEDGER.DEBIT", "LEDGER.CREDIT"},
     "the VAT bill stores its net before the round off, the gross and the tax the footer shows; the round off is posted on its own"},
    {"FRMPRRN", {"@PRR.AMOUNT", "DPRR.GROSS", "DPRR.NET_AMOUNT", "DPRR.discount", "DPRR.framt", "DPRR.DTX1_ON", "DPRR.DTX1_AMT", "DPRR.DTX2_ON", "DPRR.DTX2_AMT", "DPRR.DTX3_ON", "DPRR.DTX3_AMT", "DPRR.DTX4_ON", "DPRR.DTX4_AMT", "LEDGER.DEBIT", "LEDGER.CREDIT"},
     "the VAT bill stores its net before the round off, the gross and the tax the footer shows; the round off is posted on its own"},
    {"FRMPRRAD", {"@PRR.AMOUNT", "DPRR.gross", "DPRR.discount", "DPRR.NET_AMOUNT", "LEDGER.DEBIT", "LEDGER.CREDIT"}},
    {"r", {"@SRR.AMOUNT", "DSRR.gross", "DSRR.discount", "DSRR.NET_AMOUNT", "LEDGER.DEBIT", "LEDGER.CREDIT"}},
    {"FRMNKOT", {"@NFEE.AMOUNT", "FEESALE.gross", "FEESALE.discount", "FEESALE.net_amount", "FEESALE.dues", "LEDGER.DEBIT", "LEDGER.CREDIT"}},
    // LEDGER left out: the IPD edit posts the difference an edit makes on its own day, which no box shows.
    {"FRMNKOTE", {"@NFEE.AMOUNT", "FEESALE.gross", "FEESALE.discount", "FEESALE.net_amount", "FEESALE.dues"}},
};

// The first typed document of each form that works figures out.
std::vector<TypedFigure> workedOutDocuments()
{
    std::vector<TypedFigure> out;
    for (const TypedFigure& c : TypedFigures)
        if (!c.master
            && std::none_of(out.begin(), out.end(), [&](const TypedFigure& o) { return qstrcmp(o.form, c.form) == 0; }))
            out.push_back(c);
    return out;
}

class StoresWorkedOut : public ::testing::TestWithParam<TypedFigure>
{
};

// After the save, every money column the store worked out holds a figure the screen
// showed at the save: a line's amount, a tax, a total stored otherwise than shown fails,
// naming the column and the figure.
TEST_P(StoresWorkedOut, EveryMoneyColumnWorkedOutIsAFigureTheScreenShowedAtTheSave)
{
    const TypedFigure& c = GetParam();
    TypedAndSaved saved;
    typeAndSave(c, saved);
    ASSERT_FALSE(HasFatalFailure());
    const WorkedOut* columns = nullptr;
    for (const WorkedOut& w : workedOut)
        if (qstrcmp(w.form, c.form) == 0)
            columns = &w;
    ASSERT_NE(columns, nullptr) << c.form << ": no row of workedOut names its columns";
    QStringList wrong;
    int compared = 0;
    for (QString name : columns->columns) {
        const bool line = name.startsWith(QLatin1Char('@'));
        name.remove(0, line ? 1 : 0);
        const QSet<qint64>& seen = line ? saved.cells : saved.shown;
        const QString table = name.section(QLatin1Char('.'), 0, 0), column = name.section(QLatin1Char('.'), 1) + QLatin1Char('=');
        for (auto it = saved.rows.begin(); it != saved.rows.end(); ++it) {
            if (!rowsOfTable(it.key(), table))
                continue;
            for (const QStringList& row : it.value())
                for (const QString& cell : row) {
                    if (!cell.startsWith(column, Qt::CaseInsensitive))
                        continue;
                    const QString text = cell.mid(column.size()).trimmed();
                    const std::optional<double> v = numtext::number(text);
                    if (text.isEmpty() || (v && std::llround(*v * 100) == 0))
                        continue;
                    ++compared;
                    // The round off is the difference of the two figures it lies between
                    // (the total and the net shown), where the screen shows no round off.
                    const qint64 paise = v ? std::llround(std::abs(*v) * 100) : -1;
                    const bool roundOff = row.contains(QStringLiteral("NAME=ROUND OFF"), Qt::CaseInsensitive);
                    const auto between = [&] {
                        for (const qint64 a : saved.shown)
                            if (saved.shown.contains(a + paise))
                                return true;
                        return false;
                    };
                    const auto sum = [&] {
                        for (const qint64 a : saved.shown)
                            if (saved.shown.contains(paise - a))
                                return true;
                        return false;
                    };
                    if (!v || !(seen.contains(paise) || (roundOff && between()) || (columns->sums && sum())))
                        wrong << QStringLiteral("%1 holds %2, which the screen did not show%3 at the save")
                                     .arg(name, text, line ? QStringLiteral(" in a line") : QString());
                }
        }
    }
    std::fprintf(stderr, "WORKED OUT %s: %d figures compared\n", c.form, compared);
    EXPECT_GT(compared, 0) << c.form << ": no worked-out column was written";
    QList<qint64> shown(saved.shown.begin(), saved.shown.end());
    std::sort(shown.begin(), shown.end());
    QStringList shownTexts;
    for (const qint64 paise : shown)
        shownTexts << numtext::moneyText(money::Paise(paise));
    EXPECT_EQ(wrong, QStringList()) << c.form << ":\n" << wrong.join(QLatin1Char('\n')).toStdString() << "\nsaid: " << saved.said
                                    << "\nshown at the save: " << shownTexts.join(QStringLiteral(" ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryDocumentKind, StoresWorkedOut, ::testing::ValuesIn(workedOutDocuments()),
                         [](const ::testing::TestParamInfo<TypedFigure>& info) { return std::string(info.param.form); });

// This month's salary on the stocked year, opened by its menu item and reloaded.
void openThisMonthsSalary(Stocked& s, FRMMSL*& f)
{
    ASSERT_NE(s.mm, nullptr);
    ASSERT_TRUE(s.p.choose({"PAYR", "SALENTRY"}));
    Program::activate(s.mm);
    thisMonth(s.p, nullptr);
    f = static_cast<FRMMSL*>(forms().loaded(QStringLiteral("FRMMSL")));
    ASSERT_NE(f, nullptr);
}

// This month's salary reloaded on the stocked year, a deduction of its own typed with
// paise into the first row's cell (the keys from the grid, where the month leaves the
// keyboard) and the month saved: each stands in its own column of the first employee's
// pay row.
TEST(StoresTypedSalary, ADeductionTypedIntoTheMonthsGridIsStoredInItsOwnColumn)
{
    // The grid's column, and the employee's month field its cell is read into.
    const std::pair<const char*, std::optional<money::Paise> payroll::EmployeeMonth::*> cells[] = {
        {"I_TAX", &payroll::EmployeeMonth::incomeTax},
        {"PAY_ADV", &payroll::EmployeeMonth::payAdvance},
        {"OTHER_DEDUCT", &payroll::EmployeeMonth::otherDeduction}};
    const double typed[] = {123.45, 67.8, 9.05};
    // Each where the month's row writer puts an employee's month holding that figure alone.
    QList<QByteArray> columns;
    std::vector<StoredAt> deductions;
    for (size_t i = 0; i < std::size(cells); ++i) {
        payroll::EmployeeMonth e;
        e.*cells[i].second = money::Paise::fromRupees(typed[i]);
        const QStringList written = writerColumns(payroll::salaryMonthColumns(e, {}, {}), typed[i]);
        ASSERT_EQ(written.size(), 1) << cells[i].first << ": {" << written.join(QStringLiteral(", ")).toStdString() << "}";
        columns << written.front().toLatin1();
    }
    for (size_t i = 0; i < std::size(cells); ++i)
        deductions.push_back({"FRMMSL", cells[i].first, "pay", columns[qsizetype(i)].constData()});
    Stocked s;
    Program& p = s.p;
    FRMMSL* f = nullptr;
    ASSERT_NO_FATAL_FAILURE(openThisMonthsSalary(s, f));
    const QMap<QString, QList<QStringList>> before = everyRow();
    DataGrid* g = f->DataGrid1;
    ASSERT_EQ(QApplication::focusWidget(), g) << describe(QApplication::focusWidget());
    for (size_t i = 0; i < std::size(deductions); ++i) {
        const int column = g->columnOf(QLatin1String(deductions[i].box));
        ASSERT_GE(column, 0) << deductions[i].box;
        QTest::keyClick(g, Qt::Key_Home);
        for (int k = 0; k < 200 && g->currentIndex().column() < column; ++k)
            QTest::keyClick(g, Qt::Key_Right);
        ASSERT_EQ(g->currentIndex().column(), column) << deductions[i].box << " takes no keys";
        ASSERT_TRUE(typeIntoFocus(QString::number(typed[i], 'f', 2) + QLatin1Char('\n')));
        settle();
    }
    // The figures the row works out, as its cells show them at the save, and the pay
    // column each is stored in.
    const std::pair<const char*, const char*> workedOut[] = {
        {"TOTAL_DEDUCT", "total_deduct"}, {"GROSS", "grand_total"}};
    std::vector<std::pair<StoredAt, double>> shown;
    for (const auto& [cell, column] : workedOut) {
        const int at = g->columnOf(QLatin1String(cell));
        ASSERT_GE(at, 0) << cell;
        QString text = g->model()->index(0, at).data(Qt::DisplayRole).toString();
        const std::optional<double> v = numtext::number(text.remove(QLatin1Char(',')));
        ASSERT_TRUE(v.has_value()) << cell << " shows \"" << text.toStdString() << "\"";
        shown.push_back({{"FRMMSL", cell, "pay", column}, *v});
    }
    p.env.msgs.clear();
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    settle();
    ASSERT_EQ(p.env.msgs.texts(), QStringList{QStringLiteral("Salary is Saved Successfuly")});
    const QMap<QString, QList<QStringList>> rows = rowsWritten(before, everyRow());
    for (const auto& [at, figure] : shown)
        EXPECT_TRUE(holdsFigureIn(rows, at, figure))
            << "FRMMSL: " << at.box << " showed " << figure << " at the save, which pay." << at.column
            << " does not hold; it is in {" << columnsHolding(rows, figure).join(QStringLiteral(", ")).toStdString() << "}";
    for (size_t i = 0; i < std::size(deductions); ++i)
        EXPECT_TRUE(holdsFigureIn(rows, deductions[i], typed[i]))
            << "FRMMSL: " << deductions[i].box << " typed " << QString::number(typed[i], 'f', 2).toStdString() << " is not in pay." << deductions[i].column
            << ", but in {" << columnsHolding(rows, typed[i]).join(QStringLiteral(", ")).toStdString() << "}";
}

// The pay row's columns that no cell of the salary grid shows, each with its reason.
const std::pair<const char*, const char*> payUnshown[] = {
    {"smonth", "the month's name keys the row; the grid shows the month above it"},
    {"syear", "the year keys the row; the grid shows it above the rows"},
    {"nm", "the month's number keys the row beside its name"},
    {"EMP_CODE", "the employee's code finds the row's master row"},
    {"epf_employe", "the PF shares are worked out at the save for the PF statement, which prints them"},
    {"fpf_amt", "the PF shares are worked out at the save for the PF statement, which prints them"},
    {"epf_amt", "the PF shares are worked out at the save for the PF statement, which prints them"},
    {"epf_employer", "the PF shares are worked out at the save for the PF statement, which prints them"},
    {"pf_employer", "the PF shares are worked out at the save for the PF statement, which prints them"},
    {"ESI_EMPLOYEE_SHARE", "the ESI shares are worked out at the save for FORM 6, which prints them"},
    {"ESI_EMPLOYER_SHARE", "the ESI shares are worked out at the save for FORM 6, which prints them"},
    {"ESI_DEMPLOYER_SHARE", "the ESI shares are worked out at the save for FORM 6, which prints them"},
    {"esi_contri", "the ESI shares are worked out at the save for FORM 6, which prints them"},
    {"penf", "the standing deductions the pension statement adds, worked out at the save"},
};

// This month's salary reloaded on the stocked year and saved: every column of the pay
// row the month's row writer writes (its figures, its worked-out totals and its shares)
// holds what the grid's cell of that column showed for the employee at the save, a
// column the grid shows in no cell being named with its reason. The columns are the
// writer's own, so a column it comes to write is compared, or named, at once.
TEST(StoresWorkedOutSalary, EveryPayColumnHoldsWhatItsCellShowedAtTheSave)
{
    QStringList columns;
    for (const auto& [column, value] : payroll::salaryMonthColumns({}, {}, {}))
        columns << column;
    for (const auto& [column, value] : payroll::contributionValues({}))
        columns << column;
    for (const auto& [column, field] : payroll::salaryMonthFields())
        columns << column;
    columns << QStringLiteral("penf");
    columns.removeDuplicates();
    const auto unshown = [](const QString& column) {
        return std::any_of(std::begin(payUnshown), std::end(payUnshown),
                           [&](const auto& u) { return column.compare(QLatin1String(u.first), Qt::CaseInsensitive) == 0; });
    };
    const auto fieldOf = [](const QString& column) {
        for (const auto& [c, field] : payroll::salaryMonthFields())
            if (c.compare(column, Qt::CaseInsensitive) == 0)
                return field;
        return QString();
    };

    Stocked s;
    Program& p = s.p;
    FRMMSL* f = nullptr;
    ASSERT_NO_FATAL_FAILURE(openThisMonthsSalary(s, f));
    DataGrid* g = f->DataGrid1;
    ASSERT_GT(g->model()->rowCount(), 0);
    // Each cell of the first employee's row as it shows at the save, by its field.
    QHash<QString, QString> cells;
    QStringList noCell;
    for (const QString& column : columns) {
        const QString field = fieldOf(column);
        if (unshown(column))
            continue;
        const int at = field.isEmpty() ? -1 : g->columnOf(field);
        if (at < 0) {
            noCell << column;
            continue;
        }
        cells.insert(column, g->model()->index(0, at).data(Qt::DisplayRole).toString());
    }
    EXPECT_EQ(noCell, QStringList()) << "FRMMSL: the pay row's columns that no cell shows and no row of payUnshown names";
    const QString code = g->model()->index(0, g->columnOf(QStringLiteral("emp_code"))).data(Qt::DisplayRole).toString();
    p.env.msgs.clear();
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    settle();
    ASSERT_EQ(p.env.msgs.texts(), QStringList{QStringLiteral("Salary is Saved Successfuly")});
    // The month saved again over itself: its pay row as it stands after the save.
    const QString month = QStringLiteral("smonth=") + QLocale(QLocale::English).monthName(QDate::currentDate().month());
    const QMap<QString, QList<QStringList>> rows = everyRow();
    QStringList stored;
    for (auto it = rows.begin(); it != rows.end(); ++it)
        if (rowsOfTable(it.key(), QStringLiteral("pay")))
            for (const QStringList& row : it.value())
                if (row.contains(QStringLiteral("EMP_CODE=") + code, Qt::CaseInsensitive)
                    && row.contains(month, Qt::CaseInsensitive))
                    stored = row;
    ASSERT_FALSE(stored.isEmpty()) << "no pay row of employee " << code.toStdString() << " was written";
    QStringList wrong;
    int compared = 0;
    for (auto it = cells.begin(); it != cells.end(); ++it) {
        const QString prefix = it.key() + QLatin1Char('=');
        const auto cell = std::find_if(stored.begin(), stored.end(),
                                       [&](const QString& c) { return c.startsWith(prefix, Qt::CaseInsensitive); });
        if (cell == stored.end()) {
            wrong << QStringLiteral("pay.%1 is not in the row written").arg(it.key());
            continue;
        }
        const QString text = cell->mid(prefix.size()).trimmed();
        QString shownText = it.value();
        const std::optional<double> v = numtext::number(text.isEmpty() || text == QLatin1String("<null>") ? QStringLiteral("0") : text);
        const std::optional<double> shown = numtext::number(shownText.remove(QLatin1Char(',')).trimmed().isEmpty() ? QStringLiteral("0") : shownText);
        ++compared;
        if (!v || !shown || std::llround(*v * 100) != std::llround(*shown * 100))
            wrong << QStringLiteral("pay.%1 holds %2 where its cell %3 showed \"%4\"").arg(it.key(), text, fieldOf(it.key()), it.value());
    }
    std::fprintf(stderr, "WORKED OUT FRMMSL: %d pay columns compared in their cells\n", compared);
    EXPECT_GT(compared, 10);
    EXPECT_EQ(wrong, QStringList()) << "FRMMSL:\n" << wrong.join(QLatin1Char('\n')).toStdString();
}

class RefusedAtSave : public ::testing::TestWithParam<Proposed>
{
};

// The stored document loaded by keys, its date emptied by keys and the clerk's save: the
// save is refused, nothing is stored, and the keyboard is back in the date box the
// refusal names, whichever box asked for the save.
TEST_P(RefusedAtSave, ASaveRefusedForItsDatePutsTheKeyboardInTheDateBox)
{
    const Proposed& c = GetParam();
    Stocked s;
    Program& p = s.p;
    Form* f = openedWithItsStored(s, c.form);
    ASSERT_NE(f, nullptr);
    const Case& stored = caseOf(c.form);
    QLineEdit* date = dateBoxOf(f);
    ASSERT_NE(date, nullptr);
    QTest::mouseClick(date, Qt::LeftButton);
    QTest::keyClick(date, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(date, Qt::Key_Delete);
    ASSERT_TRUE(date->text().remove(QLatin1Char('/')).remove(QLatin1Char('-')).trimmed().isEmpty()) << date->text().toStdString();

    const QMap<QString, QList<QStringList>> before = everyRow();
    p.env.msgs.clear();
    (stored.resave ? stored.resave : saveClicked({MessageBox::Yes, MessageBox::No}))(p, f);
    ASSERT_FALSE(HasFatalFailure());
    const std::string said = p.env.msgs.texts().join(" | ").toStdString();
    EXPECT_EQ(differences(before, everyRow()), QStringList()) << said;
    EXPECT_FALSE(p.env.msgs.texts().isEmpty()) << "refused in silence";
    EXPECT_EQ(QApplication::focusWidget(), date) << said << ": the keyboard is on " << describe(QApplication::focusWidget());
}

INSTANTIATE_TEST_SUITE_P(EveryProposingForm, RefusedAtSave, ::testing::ValuesIn(ProposingForms),
                         [](const ::testing::TestParamInfo<Proposed>& info) { return std::string(info.param.form); });

} // namespace sweeploaded_test

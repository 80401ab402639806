// The header of the report card screen: the student's particulars, their Enter chain and
// checks, the load on leaving the admission number, and the two class boxes.
#include "reportcard/frmresult.h"
#include "common/form/keys/colours.h"

#include "common/form/keys/formworking.h"
#include "common/form/keys/controls.h"
#include "common/grid/cellreader.h"
#include "common/grid/entrygrid.h"
#include "common/form/keys/fieldchain.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/sql.h"
#include "platform/forms/datebox.h"
#include "platform/forms/events.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"
#include "reportcard/card_store.h"
#include "reportcard/frmresult2.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QApplication>
#include <QLineEdit>
#include <algorithm>

using namespace reportcard;

namespace {

const QString ResultCaption = QStringLiteral("RESULT ENTRY SYSTEM");
using colours::White;

struct BoxPlace
{
    QLineEdit* FRMRESULT::*box;
    const char* name;
    const char* label;
    int labelLeft, labelWidth, left, top, width;
};

const BoxPlace places[] = {
    {&FRMRESULT::TXTCODE, "TXTCODE", "Admission No", 120, 1620, 1800, 240, 1335},
    {&FRMRESULT::TXTDTA, "TXTDTA", "Date of Admission ", 3180, 2070, 5280, 240, 1275},
    {&FRMRESULT::TXTCLA, "TXTCLA", "Class(Admitted)", 6600, 1785, 8400, 240, 1095},
    {&FRMRESULT::TXTALTADM, "TXTALTADM", "Alt. Adm. No", 120, 1620, 1800, 720, 1335},
    {&FRMRESULT::txtadty, "txtadty", "Admission Type", 3240, 1860, 5160, 720, 495},
    // The date of birth shows a whole "10/05/2016"; the sex box stands right of it.
    {&FRMRESULT::TXTBDT, "TXTBDT", "Date of Birth", 5670, 1410, 7080, 720, 1400},
    {&FRMRESULT::txtsex, "txtsex", "Sex", 8580, 540, 9180, 720, 495},
    {&FRMRESULT::txtclp, "txtclp", "Class(Pressent)", 60, 1740, 1800, 1320, 1335},
    {&FRMRESULT::TXTSECTION, "TXTSECTION", "Section", 3240, 900, 4200, 1320, 495},
    {&FRMRESULT::TXTROLL, "TXTROLL", "Roll", 4800, 660, 5520, 1320, 495},
    {&FRMRESULT::txtname, "txtname", "Name", 120, 1620, 1800, 1800, 4215},
    {&FRMRESULT::txtfname, "txtfname", "Fathers Name", 120, 1620, 1800, 2280, 4215},
    {&FRMRESULT::txtmname, "txtmname", "Mothers Name", 120, 1620, 1800, 2760, 4215},
};

} // namespace

void FRMRESULT::buildHeader()
{
    const QFont labels = controls::sansSerif(9.75, true);
    const QFont boxes = controls::sansSerif(9.75);
    for (const BoxPlace& p : places) {
        controls::label(Frame1, nullptr, QLatin1String(p.label), {double(p.labelLeft), double(p.top), double(p.labelWidth), 300},
                        labels);
        QLineEdit* box = controls::box(Frame1, p.name, {double(p.left), double(p.top), double(p.width),
                                                         p.box == &FRMRESULT::TXTCLA ? 300.0 : 360.0}, boxes);
        this->*p.box = box;
        // Any change of the text, typed or set, turns a highlighted box white.
        connect(box, &QLineEdit::textChanged, box, [box] { events::setBackColor(box, White); });
    }
    // The roll is a whole number, read before the chain's own check of an empty roll;
    // the dates are texts the box checks itself; the classes, the type and the sex pick
    // an entry; the rest are the student's words.
    cellreader::readsNumber(TXTROLL, reportcard::RollBox, cellreader::Typed::Single);
    using cellreader::Plain;
    for (const auto& [box, kind] :
         {std::pair{TXTCODE, Plain::Code}, {TXTALTADM, Plain::Code}, {TXTDTA, Plain::Date}, {TXTBDT, Plain::Date},
          {TXTCLA, Plain::Choice}, {txtclp, Plain::Choice}, {txtadty, Plain::Choice}, {txtsex, Plain::Choice},
          {TXTSECTION, Plain::Text}, {txtname, Plain::Text}, {txtfname, Plain::Text}, {txtmname, Plain::Text}})
        cellreader::marksText(box, kind);
    events::focusColours(TXTCODE);
    events::onEnterIf(TXTCODE, [this] { return codeEnter(); });
    events::onLostFocusCheck(TXTCODE, [this] { return codeLeft(); });
    // A date typed wrong is refused as the box is left; an empty one waits for SAVE, which
    // says it is blank, so the clerk is never held in a box not reached yet.
    events::onLostFocusCheck(TXTDTA, [this] {
        QString typed = TXTDTA->text().trimmed();
        // Digits typed without slashes ("01042026") are read as every date box reads
        // them, and the box shows the date they name.
        if (!typed.isEmpty() && std::all_of(typed.cbegin(), typed.cend(), [](QChar c) { return c.isDigit(); })) {
            typed = DateBox::layoutOf(typed).trimmed();
            if (numtext::fromAnyText(typed).isValid())
                TXTDTA->setText(typed);
        }
        if (typed.isEmpty() || numtext::fromAnyText(typed).isValid())
            return true;
        MessageBox::show(QStringLiteral("Invalid Admission Date Entered, Please Enter Again."), MessageBox::OkOnly,
                         MessageBox::Information, ResultCaption);
        TXTDTA->setFocus(Qt::OtherFocusReason);
        return false;
    });
    events::onLostFocus(txtname, [this] {
        if (txtname->text().isEmpty())
            MessageBox::show(QStringLiteral("Invalid Name Entered, Please Enter Again."), MessageBox::OkOnly,
                             MessageBox::Information, ResultCaption);
    });
}

void FRMRESULT::buildChain()
{
    FieldChain::Options o;
    o.up = false;
    m_chain = new FieldChain(this, {TXTDTA, TXTCLA, TXTALTADM, txtadty, TXTBDT, txtsex, txtclp, TXTSECTION, TXTROLL,
                                    txtname, txtfname, txtmname},
                             o);
    const auto blank = [](QLineEdit* box, const char* message, MessageBox::Icon icon) {
        return [box, message, icon] {
            if (!box->text().isEmpty())
                return true;
            MessageBox::show(QLatin1String(message), MessageBox::OkOnly, icon);
            return false;
        };
    };
    m_chain->setEnterCheck(TXTDTA, blank(TXTDTA, "ADMISSION DATE IS BLANK", MessageBox::Critical));
    m_chain->setEnterCheck(TXTSECTION, blank(TXTSECTION, "SECTION IS BLANK", MessageBox::NoIcon));
    m_chain->setEnterCheck(txtname, blank(txtname, "STUDENT NAME IS BLANK", MessageBox::Critical));
    m_chain->setEnterCheck(TXTROLL, [this] {
        if (*cellreader::read(TXTROLL->text(), reportcard::RollBox, cellreader::Typed::Single).figure() > 0)
            return true;
        MessageBox::show(QStringLiteral("ROLL NO IS BLANK"));
        TXTROLL->setFocus(Qt::OtherFocusReason);
        return false;
    });
    // After the particulars come the marks: the last box hands Enter to the grid's first
    // cell.
    m_chain->setEnterAction(txtmname, [this] {
        MF2->moveTo(0, 0);
        MF2->setFocus(Qt::OtherFocusReason);
    });
    buildClassBox(TXTCLA, false, TXTALTADM);
    buildClassBox(txtclp, true, TXTSECTION);
}

CardHeader FRMRESULT::header() const
{
    using cellreader::readText;
    return {readText(TXTCODE), readText(TXTDTA), readText(TXTCLA),     readText(TXTALTADM),
            readText(txtadty), readText(TXTBDT), readText(txtsex),     readText(txtclp),
            readText(TXTSECTION), cellreader::takenWhole(cellreader::boxReading(TXTROLL), RollBox), readText(txtname),
            readText(txtfname),   readText(txtmname)};
}

void FRMRESULT::showHeader(const CardHeader& h)
{
    const auto put = [](QLineEdit* box, const QString& text) {
        if (box->text() != text)
            box->setText(text);
    };
    put(TXTCODE, h.admissionNo);
    put(TXTDTA, h.admissionDate);
    put(TXTCLA, h.admittedClass);
    put(TXTALTADM, h.altAdmissionNo);
    put(txtadty, h.admissionType);
    put(TXTBDT, h.birthDate);
    put(txtsex, h.sex);
    put(txtclp, h.presentClass);
    put(TXTSECTION, h.section);
    put(TXTROLL, rollText(h.roll));
    put(txtname, h.name);
    put(txtfname, h.fatherName);
    put(txtmname, h.motherName);
}

bool FRMRESULT::codeEnter()
{
    if (TXTCODE->text().isEmpty()) {
        MessageBox::show(QStringLiteral("Invalid Admission No, Please Enter Again."), MessageBox::OkOnly,
                         MessageBox::Information, ResultCaption);
        return true;
    }
    // The particulars follow the number: leaving the box loads them, and the clerk goes on
    // down them (and from the last into the marks).
    TXTDTA->setFocus(Qt::OtherFocusReason);
    return true;
}

bool FRMRESULT::codeLeft()
{
    events::setBackColor(TXTCODE, White);
    // PRINT prints the card last saved or loaded, which the boxes a SAVE cleared no longer
    // show: an empty number does not hold back the print of a card in hand.
    if (TXTCODE->text().isEmpty() && QApplication::focusWidget() == Command2 && CardRows && !CardRows->isEmpty())
        return true;
    if (TXTCODE->text().isEmpty()) {
        MessageBox::show(QStringLiteral("ADMISSION NO IS BLANK"), MessageBox::OkOnly, MessageBox::Critical);
        TXTCODE->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (!m_shown.names(TXTCODE->text()))
        loadStudent();
    return true;
}

// The particulars come from the working year's admission, and the four the admission
// does not hold (class admitted, alternative number, admission type, sex) from the stored
// card; a student typed on the card alone comes back whole from the stored card. A
// number known to neither opens an empty card under it.
void FRMRESULT::loadStudent()
{
    const QString typed = TXTCODE->text();
    const auto student = findStudent(db::data(), working(*this).YearCode, typed);
    const QString adno = student && *student ? (*student)->admissionNo : typed;
    const Result<StoredCard> read = student ? readCard(db::data(), adno) : Result<StoredCard>(student.status());
    if (!read) {
        showUnread(adno, read.error());
        return;
    }
    const StoredCard& stored = *read;
    if (!mayReplaceWith(adno))
        return;
    m_unreadCard.clear();
    CardRows = emptyCardRows();
    m_cardAdmNo = adno;
    // The cells of the second part belong to this student from now on.
    m_cells.clear();
    CardHeader h = stored.header.value_or(CardHeader{});
    h.admissionNo = adno;
    if (*student) {
        const Student& st = **student;
        h.admissionDate = st.admissionDate;
        h.roll = rollTyped(st.roll);
        h.presentClass = st.presentClass;
        h.section = st.section;
        h.name = st.name;
        h.fatherName = st.fatherName;
        h.motherName = st.motherName;
        h.birthDate = st.birthDate;
    }
    showHeader(h);
    m_shown.showLoadedText(adno);
    m_bands.reset();
    // The grade bands of the load grade the marks typed next.
    bands();
    showStoredCard(stored);
    keepPrinted(header());
    if (auto* second = static_cast<frmresult2*>(forms().loaded(QString::fromLatin1(frmresult2::Name))))
        second->reload();
    markClean();
}

void FRMRESULT::showUnread(const QString& adno, const QString& reason)
{
    MessageBox::show(QStringLiteral("THE REPORT CARD OF ADMISSION NO. %1 COULD NOT BE READ: ").arg(adno) + reason,
                     MessageBox::OkOnly, MessageBox::Exclamation, ResultCaption);
    if (savedTexts() != m_clean) {
        TXTCODE->setText(m_shown.boxText());
        return;
    }
    // Nothing of the stored card is on the screen: a SAVE now would replace it.
    m_unreadCard = adno;
    CardHeader empty;
    empty.admissionNo = adno;
    showHeader(empty);
    MarksGrid grid = gridValue();
    grid.clearMarks();
    showGrid(grid);
    clearTerms();
    m_cardAdmNo.clear();
    m_cells.clear();
    CardRows.reset();
    CardParticulars = {};
    // Leaving the box with the number tries the read again.
    m_shown.showNew(QString());
    if (auto* second = static_cast<frmresult2*>(forms().loaded(QString::fromLatin1(frmresult2::Name))))
        second->reload();
    markClean();
}

void FRMRESULT::showStoredCard(const StoredCard& stored)
{
    MarksGrid grid = gridValue();
    grid.clearMarks();
    clearTerms();
    if (!stored.rows.isEmpty()) {
        const QList<QLineEdit*> terms = termBoxes();
        for (int t = 0; t < terms.size(); ++t) {
            const QVariant v = stored.terms[size_t(t)];
            terms[t]->setText(v.isNull() ? QStringLiteral(" ") : v.toString());
        }
    }
    for (int n = 1; n <= stored.rows.size() && n <= LastRow; ++n) {
        QVariantList row{QVariant(), grid.text(n, 0)};
        for (int c = 1; c <= CardColumns; ++c) {
            const QVariant v = stored.rows[n - 1][size_t(c - 1)];
            if (!v.isNull())
                grid.setText(n, c, v.toString());
            row << v;
        }
        CardRows->addRow(row);
    }
    showGrid(grid);
    if (stored.cells)
        m_cells = *stored.cells;
}

// A class box looks up the class it shows, whatever way its text came there (typed,
// typed over, pasted, loaded): a listed class is taken in its stored spelling.
void FRMRESULT::buildClassBox(QLineEdit* box, bool present, QWidget* next)
{
    m_chain->setEnterAction(box, [this, box, next, present] {
        events::setBackColor(box, White);
        const QString shown = box->text().trimmed();
        // The class at admission may stay empty; the present class may not.
        if (shown.isEmpty()) {
            if (present) {
                MessageBox::show(QStringLiteral("PRESENT CLASS IS BLANK"));
                return;
            }
            next->setFocus(Qt::OtherFocusReason);
            return;
        }
        const auto found = db::selectTexts(db::data(), db::TableRef::fixed(QStringLiteral("TBL")),
                                           QStringLiteral("TBL_NAME"), {db::eq(QStringLiteral("TBL_NAME"), shown)});
        if (!found.ok() || found->isEmpty()) {
            // The clerk corrects the class, told why the focus stays.
            // The classes are the ward master's list: the refusal says where one is made.
            MessageBox::show(
                QStringLiteral("THE CLASS \"%1\" IS NOT IN THE CLASS LIST: CLASSES ARE MADE UNDER Master > WARD")
                    .arg(shown));
            return;
        }
        box->setText(found->first());
        // A confirmed class closes the screen's connection, and the band list with it.
        m_bands.reset();
        next->setFocus(Qt::OtherFocusReason);
    });
    events::onKeyPress(box, [next](QKeyEvent* e) {
        if (e->key() != Qt::Key_Up)
            return false;
        next->setFocus(Qt::OtherFocusReason);
        return true;
    });
}

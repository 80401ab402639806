#include "hospital/admission/frmac.h"

#include "common/form/keys/formworking.h"
#include "common/form/keys/controls.h"
#include "common/form/keys/fieldchain.h"
#include "common/grid/cellreader.h"
#include "common/grid/picklist.h"
#include "core/runvalue.h"
#include "hospital/admission/admission_store.h"
#include "db/database.h"
#include "platform/forms/datebox.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QTime>

using namespace hospital;

namespace {

const QColor FormBack(233, 191, 221);
// The form's caption, also the title of the messages that name a box of its own.
const QString Caption = QStringLiteral("Patient Registration");
constexpr int RowHeight = 300;

// The caste, charge-category and ward boxes keep, while the program runs, the text each
// shows, the text as it last matched, and -1 once Enter on the empty box opened its list.
struct HeldPicks
{
    PickList::Held caste, chargeCategory, ward;
};

HeldPicks& held() { return runValue<HeldPicks>(); }

void focus(QWidget* w)
{
    if (w)
        w->setFocus(Qt::OtherFocusReason);
}

} // namespace

FRMAC::FRMAC() : Form(QString::fromLatin1(Name), Kind::MdiChild)
{
    setWindowTitle(Caption);
    buildControls();
    buildSearch();
    wirePickBoxes();
    wireChain();
    wireBoxes();
    wireButtons();
    wireDocument();
}

void FRMAC::buildControls()
{
    const QFont font = controls::sansSerif(9.75);
    const QFont bold = controls::sansSerif(9.75, true);
    Frame1 = new QGroupBox(QStringLiteral("GENERAL iNFORMATION"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twips::rect(120, 120, 12600, 8400));
    Frame2 = new QGroupBox(QStringLiteral("Address Info"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(twips::rect(12840, 120, 6120, 8400));
    // Two empty frames below them: "BED STATUS" and one without a caption.
    Frame3 = new QGroupBox(QStringLiteral("BED STATUS"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame3->setGeometry(twips::rect(120, 8640, 12600, 3600));
    Frame4 = new QGroupBox(this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    Frame4->setGeometry(twips::rect(12840, 8640, 6120, 3600));

    // One row of labelled boxes, left to right: label width, box width for each. A label
    // is never narrower than its caption in the screen's font, so no caption is cut.
    struct Cell
    {
        QLineEdit** box;
        const char* name;
        const char* label;
        int labelWidth, width;
    };
    const QFontMetrics boldMetrics(bold);
    int dateLeft = 0;
    auto row = [&](QWidget* parent, int top, std::initializer_list<Cell> cells) {
        int x = 120;
        for (const Cell& c : cells) {
            if (c.label) {
                const QString caption = QLatin1String(c.label);
                const int width =
                    std::max(c.labelWidth, twips::fromPixels(boldMetrics.horizontalAdvance(caption) + 2));
                m_labels << controls::label(parent, QByteArray("Label_").append(c.name).constData(), caption,
                                            {double(x), double(top), double(width), double(RowHeight)}, bold);
                x += width + 60;
            }
            if (c.box)
                *c.box = controls::box(parent, c.name, {double(x), double(top), double(c.width), double(RowHeight)},
                                       font);
            else
                dateLeft = x;
            x += c.width + 180;
        }
    };

    // TXTDTA is a date box: made apart and put in its place in the first row.
    row(Frame1, 360, {{&TXTCODE, "TXTCODE", "IPD NO", 900, 1300}, {nullptr, "TXTDTA", "Date of Admission ", 1800, 1500},
                      {&TXTTM, "TXTTM", "Time of Adm.", 1300, 1600}, {&txtadty, "txtadty", "Admission Type", 1500, 600}});
    TXTDTA = controls::dateBox(Frame1, "TXTDTA", {double(dateLeft), 360, 1500, double(RowHeight)}, font);
    row(Frame1, 840, {{&TXTALTADM, "TXTALTADM", "OPD NO", 900, 1300}, {&txtclp, "txtclp", "WARD", 600, 3600},
                      {&TXTROLL, "TXTROLL", "BED", 500, 1000}});
    row(Frame1, 1320, {{&TXT_DR, "TXT_DR", "Doctor", 900, 6000}});
    row(Frame1, 1800, {{&txtname, "txtname", "Patient Name", 1300, 4000}, {&TXTBDT, "TXTBDT", "AGE", 500, 700},
                       {&txtsex, "txtsex", "Sex", 500, 500}, {&TXTSECTION, "TXTSECTION", "Marital Status", 1500, 1500}});
    row(Frame1, 2280, {{&TXTFNAME, "TXTFNAME", "Father/Husband", 1500, 3800}, {&txtccateg, "txtccateg", "Caste ", 700, 2000},
                       {&txtfcateg, "txtfcateg", "Charge Category", 1600, 1900}});
    row(Frame1, 2760, {{&txtfree, "txtfree", "Free(F)/Half Free(H)", 2100, 600}, {&txtreason, "txtreason", "Reason", 800, 7700}});
    row(Frame1, 3240, {{&txttc, "txttc", "Discharge", 1100, 2400}, {&txttcn, "txttcn", "Discharge No", 1400, 1800},
                       {&txttcdt, "txttcdt", "Discharge Dt", 1400, 2000}});
    row(Frame1, 3720, {{&txthsub, "txthsub", "FINAL DIAGNOSIS", 2100, 10000}});
    row(Frame1, 4200, {{&txtpg, "txtpg", "SECON DIAGNOSIS", 2100, 10000}});
    row(Frame1, 4680, {{&TXTADM_SUB, "TXTADM_SUB", "OPERATION/TREATMENT", 2100, 10000}});
    row(Frame1, 5160, {{&txthper, "txthper", "ADVANCE", 2100, 1800}});
    // Boxes created hidden: they only carry their columns.
    row(Frame1, 7600, {{&TXTCLA, "TXTCLA", nullptr, 0, 1000}, {&txtmname, "txtmname", nullptr, 0, 1000},
                       {&txtstruck, "txtstruck", nullptr, 0, 600}, {&txtstruckdt, "txtstruckdt", nullptr, 0, 1000},
                       {&txtbus, "txtbus", nullptr, 0, 600}, {&txtstpg, "txtstpg", nullptr, 0, 600},
                       {&txtpgper, "txtpgper", nullptr, 0, 600}, {&txtety, "txtety", nullptr, 0, 1000},
                       {&TXTPI, "TXTPI", nullptr, 0, 2000}});
    for (QWidget* hidden : {TXTCLA, txtmname, txtstruck, txtstruckdt, txtbus, txtstpg, txtpgper, txtety, TXTPI})
        hidden->hide();
    // The bed and the advance are figures: Enter reads them through the cell reader
    // before the chain moves on, and a text that is no figure, or one below 0, is refused
    // in its box naming the text.
    cellreader::readsNumber(TXTROLL, BedBox, cellreader::Typed::Single);
    cellreader::readsNumber(txthper, AdvanceBox);
    // Every other box holds words: the age is kept as the text typed ("6 MONTHS"), as the
    // discharge date and the time are; the numbers are looked-up keys, the letter boxes
    // and the master boxes pick an entry.
    using cellreader::Plain;
    for (const auto& [box, kind] :
         {std::pair{TXTCODE, Plain::Code}, {TXTALTADM, Plain::Code}, {txttcn, Plain::Code}, {TXTTM, Plain::Text},
          {txtadty, Plain::Choice}, {txtclp, Plain::Choice}, {TXT_DR, Plain::Choice}, {txtsex, Plain::Choice},
          {TXTSECTION, Plain::Choice}, {txtccateg, Plain::Choice}, {txtfcateg, Plain::Choice}, {txtfree, Plain::Choice},
          {txtname, Plain::Text}, {TXTBDT, Plain::Text}, {TXTFNAME, Plain::Text}, {txtreason, Plain::Text},
          {txttc, Plain::Text}, {txttcdt, Plain::Text}, {txthsub, Plain::Text}, {txtpg, Plain::Text},
          {TXTADM_SUB, Plain::Text}, {TXTCLA, Plain::Text}, {txtmname, Plain::Text}, {txtstruck, Plain::Text},
          {txtstruckdt, Plain::Text}, {txtbus, Plain::Text}, {txtstpg, Plain::Text}, {txtpgper, Plain::Text},
          {txtety, Plain::Text}, {TXTPI, Plain::Text}})
        cellreader::marksText(box, kind);
    Picture1 = controls::label(Frame1, "Picture1", QString(), {9000, 5160, 1500, 1800});
    Picture1->hide();

    struct Line
    {
        QLineEdit** box;
        const char* name;
        const char* label;
    };
    const Line lines[] = {{&TXTAD1, "TXTAD1", "Address"},  {&TXTAD2, "TXTAD2", nullptr},
                          {&TXTAD3, "TXTAD3", nullptr},    {&TXTAD4, "TXTAD4", "Nationality"},
                          {&TXTTEL, "TXTTEL", "Tel. No."}, {&TXTFAX, "TXTFAX", "Fax"},
                          {&TXTMOBILE, "TXTMOBILE", "Mobile No"}, {&TXTEMAIL, "TXTEMAIL", "E-Mail"},
                          {&TXTCP, "TXTCP", "RELIGION"},   {&txtfocu, "txtfocu", "Other Details"},
                          {&txtmocu, "txtmocu", nullptr},  {&txtbs, "txtbs", nullptr},
                          {&txtrem, "txtrem", "Remarks"}};
    int top = 360;
    for (const Line& l : lines) {
        if (l.label)
            m_labels << controls::label(Frame2, QByteArray("Label_").append(l.name).constData(),
                                        QLatin1String(l.label), {120, double(top), 1500, double(RowHeight)}, bold);
        *l.box = controls::box(Frame2, l.name, {1680, double(top), 4200, double(RowHeight)}, font);
        cellreader::marksText(*l.box, cellreader::Plain::Text);
        top += 480;
    }

    // Each pick list lies under its box, over the boxes below it.
    auto listUnder = [&](const char* name, QLineEdit* box, int height) {
        QListWidget* l = controls::list(Frame1, name,
                                        {double(twips::fromPixels(box->x())), double(twips::fromPixels(box->y()) + 330),
                                         double(twips::fromPixels(box->width())), double(height)},
                                        font);
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        l->hide();
        return l;
    };
    DLIST = listUnder("DLIST", TXT_DR, 2400);
    LIST2 = listUnder("LIST2", txtclp, 2400);
    LIST3 = listUnder("LIST3", txtccateg, 2400);
    LIST4 = listUnder("LIST4", txtfcateg, 2400);
    LISTM = listUnder("LISTM", TXTSECTION, 700);

    struct Button
    {
        QPushButton** button;
        const char* name;
        const char* caption;
    };
    const Button buttons[] = {{&Command3, "Command3", "QUIT"}, {&Command1, "Command1", "SAVE"},
                              {&CMD_PRINT, "CMD_PRINT", "PRINT"}, {&CMD_LIST, "CMD_LIST", "LIST"},
                              {&Command7, "Command7", "DELETE"}};
    top = 240;
    for (const Button& b : buttons) {
        *b.button = controls::button(this, b.name, QLatin1String(b.caption), {19140, double(top), 1200, 495}, bold);
        top += 600;
    }

    QWidget* order[] = {TXTCODE,  TXTDTA,    TXTTM,     txtadty,    TXTALTADM, txtclp,     LIST2,     TXTROLL,
                        TXT_DR,   DLIST,     txtname,   TXTBDT,     txtsex,    TXTSECTION, LISTM,     TXTFNAME,
                        txtccateg, LIST3,    txtfcateg, txtfree,    txtreason, txttc,      txttcn,    txttcdt,
                        txthsub,  txthper,   txtpg,     TXTAD1,     TXTAD2,    TXTAD3,     TXTAD4,    TXTTEL,
                        TXTFAX,   TXTMOBILE, TXTEMAIL,  TXTCP,      txtfocu,   txtmocu,    txtbs,     txtrem,
                        LIST4,    TXTADM_SUB, Command3, CMD_LIST,   CMD_PRINT, Command7,   Command1};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void FRMAC::Form_Activate()
{
    setTwipsGeometry(30, 60, 20500, 13000);
    setBackColor(FormBack);
    for (QGroupBox* frame : {Frame1, Frame2, Frame3, Frame4}) {
        QPalette p = frame->palette();
        p.setColor(QPalette::Window, FormBack);
        p.setColor(QPalette::WindowText, Qt::black);
        frame->setPalette(p);
        frame->setAutoFillBackground(true);
    }
    for (QLabel* l : m_labels) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(p);
    }
}

void FRMAC::wirePickBoxes()
{
    const auto options = [](PickList::Refusal refusal) {
        PickList::Options o;
        o.typing = PickList::Typing::Match;
        o.refusal = refusal;
        o.backspaceTrims = true;
        o.backspaceKeepsLeadingBlanks = true;
        o.down = PickList::Down::AfterLastMatch;
        o.emptyEnter = PickList::EmptyEnter::OpensOnce;
        o.belowOnTyping = 330;
        o.belowOnEnter = 330;
        return o;
    };
    struct PickSetup
    {
        QLineEdit* box;
        QListWidget* list;
        // What the box keeps while the program runs; none for the doctor box.
        PickList::Held* held;
        PickList::Refusal refusal;
        std::function<Result<MasterValue>(const QString&)> find;
        QWidget* next;
        bool doctor;
    };
    const PickSetup setups[] = {
        {TXT_DR, DLIST, nullptr, PickList::Refusal::BackToMatchKeepsSelection,
         [](const QString& n) { return doctorValue(db::data(), n); }, txtname, true},
        {txtccateg, LIST3, &held().caste, PickList::Refusal::CutToTrimmedLength,
         [this](const QString& n) { return casteValue(db::data(), working(*this).YearCode, n); }, txtfcateg, false},
        {txtfcateg, LIST4, &held().chargeCategory, PickList::Refusal::CutToTrimmedLength,
         [this](const QString& n) { return chargeCategoryValue(db::data(), working(*this).YearCode, n); }, txtfree, false},
        {txtclp, LIST2, &held().ward, PickList::Refusal::CutToTrimmedLength,
         [](const QString& n) { return wardValue(db::data(), n); }, TXTROLL, false},
    };
    for (const PickSetup& s : setups) {
        const int index = m_picks.size();
        PickList::Options o = options(s.refusal);
        if (s.held)
            o.changed = [held = s.held](const PickList& pick) { *held = pick.held(); };
        o.enter = [this, index] { lookUp(m_picks.at(index), true); };
        // Enter in the doctor list looks the doctor up; the other lists take their entry.
        o.take = [this, index] {
            const Pick& p = m_picks.at(index);
            p.doctor ? lookUp(p, false) : take(p);
        };
        // In the doctor box Esc is a character like any other, which no name continues.
        if (s.doctor) {
            o.escape = [] { return true; };
            o.takesAsTyped = [find = s.find](const QString& typed) { return find(typed).valueOr(MasterValue{}).found; };
        }
        // A master without entries leaves nothing to pick: Enter on the empty box goes
        // on, the box staying empty (the save names a required one that stays so).
        events::onEnterIf(s.box, [box = s.box, list = s.list, next = s.next] {
            if (!box->text().isEmpty() || list->count() > 0)
                return false;
            list->hide();
            focus(next);
            return true;
        });
        auto* pick = new PickList(s.box, s.list, o);
        m_picks.append(Pick{s.box, s.list, pick, s.find, s.next, s.doctor});
        // The box shows its held text again when it gets the focus: another form's box
        // may have changed a shared one.
        events::onGotFocus(s.box, [pick, held = s.held] { held ? pick->hold(*held) : pick->setText(pick->typed()); });
    }
}

// Enter in a pick box, or in the doctor list: the list's highlighted name is looked up
// in its master, then the box's own text.
void FRMAC::lookUp(const Pick& p, bool enterInBox)
{
    // A doctor the program put in the box (a loaded admission's) stays as it stands while
    // it names a doctor of the master, by his name alone or as the box writes him.
    if (p.doctor && enterInBox && !p.pick->typedNotTaken() && !p.pick->typed().trimmed().isEmpty()
        && p.find(p.pick->typed()).valueOr(MasterValue{}).found) {
        p.list->hide();
        p.pick->setOpened(0);
        focus(p.next);
        return;
    }
    const QString highlighted = p.list->currentItem() ? p.list->currentItem()->text() : QString();
    const MasterValue first = p.find(highlighted).valueOr(MasterValue{});
    if (first.found) {
        if (first.value)
            p.pick->setText(*first.value);
        p.list->hide();
        if (p.doctor && enterInBox)
            p.pick->setOpened(0);
        focus(p.next);
        return;
    }
    const QString heldText = p.pick->typed();
    const MasterValue second = p.find(heldText).valueOr(MasterValue{});
    if (second.found) {
        if (second.value)
            p.pick->setText(*second.value);
        p.pick->setOpened(0);
        if (!p.doctor)
            p.list->addItem(second.value.value_or(heldText));
        focus(p.next);
        return;
    }
    if (p.doctor && enterInBox && !p.box->text().isEmpty())
        focus(p.next);
}

// Enter in the ward, caste or charge-category list takes the highlighted name as it stands.
void FRMAC::take(const Pick& p)
{
    if (QListWidgetItem* item = p.list->currentItem())
        p.pick->setText(item->text());
    p.list->hide();
    focus(p.next);
}

void FRMAC::wireChain()
{
    QList<QWidget*> chain{TXTCODE,  TXTDTA,     TXTTM,     txtadty,   TXTALTADM, txtclp,    TXTROLL,   TXT_DR,
                          txtname,  TXTBDT,     txtsex,    TXTSECTION, TXTFNAME, txtccateg, txtfcateg, txtfree,
                          txtreason, txttc,     txttcn,    txttcdt,   txthsub,   txtpg,     TXTADM_SUB, txthper,
                          TXTAD1,   TXTAD2,     TXTAD3,    TXTAD4,    TXTTEL,    TXTFAX,    TXTMOBILE, TXTEMAIL,
                          TXTCP,    txtfocu,    txtmocu,   txtbs,     txtrem,    Command1};
    FieldChain::Options o;
    o.up = true;
    o.upOnRelease = true;
    o.escape = [this] { ES_CALL(); };
    m_chain = new FieldChain(this, chain, o);
    for (QWidget* noUp : {static_cast<QWidget*>(TXTCODE), static_cast<QWidget*>(TXTTM),
                          static_cast<QWidget*>(Command1)})
        m_chain->setUpTarget(noUp, nullptr);
    m_chain->setUpTarget(txtadty, TXTALTADM);
    m_chain->setUpTarget(TXTALTADM, TXTDTA);
    m_chain->setUpTarget(txthsub, txttc);
    for (QWidget* noEsc : {txtsex, TXTTM, TXT_DR})
        m_chain->setNoEscape(noEsc);

    m_chain->setEnterCheck(TXTCODE, [this] {
        if (!TXTCODE->text().isEmpty())
            return true;
        MessageBox::show(QStringLiteral("Invalid Admission No, Please Enter Again."), MessageBox::OkOnly,
                         MessageBox::Information, Caption);
        return false;
    });
    m_chain->setEnterCheck(TXTDTA, [this] {
        if (!TXTDTA->isEmptyBox())
            return true;
        MessageBox::show(QStringLiteral("ADMISSION DATE IS BLANK"), MessageBox::OkOnly, MessageBox::Critical);
        return false;
    });
    m_chain->setEnterCheck(txtname, [this] {
        if (!txtname->text().isEmpty())
            return true;
        MessageBox::show(PatientNameBlank, MessageBox::OkOnly, MessageBox::Critical);
        return false;
    });
    // A blank marital status opens its list with no entry chosen, and the box stays
    // blank: the clerk chooses by Down, a first letter or a click, and Enter takes only
    // an entry so chosen. Enter on the untouched list leaves the box blank.
    m_chain->setEnterAction(TXTSECTION, [this] {
        if (!TXTSECTION->text().trimmed().isEmpty()) {
            focus(TXTFNAME);
            return;
        }
        LISTM->setCurrentRow(-1);
        LISTM->clearSelection();
        LISTM->show();
        LISTM->raise();
        focus(LISTM);
    });
    m_chain->setEnterAction(LISTM, [this] {
        if (const QList<QListWidgetItem*> chosen = LISTM->selectedItems(); !chosen.isEmpty())
            TXTSECTION->setText(chosen.first()->text());
        LISTM->hide();
        focus(TXTFNAME);
    });
    // Down on the list with nothing chosen yet chooses its first entry.
    events::onKeyPress(LISTM, [this](QKeyEvent* e) {
        if (e->key() != Qt::Key_Down || e->modifiers() != Qt::NoModifier || !LISTM->selectedItems().isEmpty())
            return false;
        LISTM->setCurrentRow(0);
        return true;
    });
}

void FRMAC::wireBoxes()
{
    // A change of a box's text turns it white; the time box keeps its colour while typed in.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        if (box != TXTTM)
            connect(box, &QLineEdit::textChanged, box, [box] { events::setBackColor(box, Qt::white); });
    events::onKeyPress(txthper, [this](QKeyEvent* e) {
        if (!e->text().isEmpty())
            events::setBackColor(txthper, Qt::white);
        return false;
    });

    events::onLostFocusCheck(TXTCODE, [this] { return codeLeft(); });
    events::onLostFocusCheck(TXTDTA, [this] {
        if (TXTDTA->date().isValid())
            return true;
        MessageBox::show(QStringLiteral("Invalid Admission Date Entered, Please Enter Again."), MessageBox::OkOnly,
                         MessageBox::Information, Caption);
        focus(TXTDTA);
        return false;
    });
    // An empty name is said when the clerk goes on from it, by Tab or the mouse, on an
    // admission he is typing; going back (Shift+Tab) or through a form he has not begun
    // says nothing. The save refuses an empty name all the same.
    events::onLostFocusBy(txtname, [this](Qt::FocusReason why) {
        if (!txtname->text().isEmpty() || (why != Qt::TabFocusReason && why != Qt::MouseFocusReason))
            return;
        if (!changedSinceClean())
            return;
        MessageBox::show(QStringLiteral("Invalid Name Entered, Please Enter Again."), MessageBox::OkOnly,
                         MessageBox::Information, Caption);
    });
    // The patient's name of the OPD bill whose number is typed, however the box is left.
    events::onLostFocus(TXTALTADM, [this] {
        const auto name = opdPatientName(db::data(), working(*this).YearCode, TXTALTADM->text());
        if (name.ok() && name->has_value())
            txtname->setText(**name);
    });
    // The picture of the path; a file that is no picture leaves the last one.
    connect(TXTPI, &QLineEdit::textChanged, this, [this](const QString& path) {
        if (path.isEmpty()) {
            Picture1->clear();
            return;
        }
        QPixmap picture;
        if (picture.load(path))
            Picture1->setPixmap(picture);
    });
}

void FRMAC::wireButtons()
{
    connect(Command1, &QPushButton::clicked, this, [this] { SAVE(); });
    connect(CMD_PRINT, &QPushButton::clicked, this, [this] { PRINT(); });
    connect(Command7, &QPushButton::clicked, this, [this] { DELETE(); });
    connect(Command3, &QPushButton::clicked, this, [this] { ES_CALL(); });
    events::onEscape({Command3, Command7}, [this] { ES_CALL(); });
}

void FRMAC::ES_CALL() { tryQuit(); }

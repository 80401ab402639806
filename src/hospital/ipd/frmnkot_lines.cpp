// The IPD bill's entry row (dated charge lines), the doctor visits and the grid of
// lines.
#include "hospital/ipd/frmnkot.h"

#include "common/form/keys/colours.h"
#include "common/form/keys/formworking.h"
#include "common/form/keys/controls.h"
#include "common/grid/cellreader.h"
#include "common/grid/entrygrid.h"
#include "common/form/keys/fieldchain.h"
#include "common/grid/picklist.h"
#include "core/money.h"
#include "core/numtext.h"
#include "db/database.h"
#include "hospital/bill_screen.h"
#include "hospital/ipd/frmnkote.h"
#include "hospital/ipd/ipd_bill_screen.h"
#include "hospital/ipd/ipd_edit.h"
#include "hospital/ipd/ipd_lines.h"
#include "platform/forms/datebox.h"
#include "platform/forms/events.h"
#include "platform/forms/wholefigure.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidgetItem>

namespace {

using colours::Pink;

const QString GridFull = QStringLiteral("THE BILL HOLDS 999 LINES: THE LINE WAS NOT ADDED");

// How the grid's figure columns are named when a cell of theirs does not read.
const hospital::IpdFigureNames GridColumns{QStringLiteral("QTY/UNIT"), QStringLiteral("RATE"),
                                           QStringLiteral("AMOUNT")};

// A line's amount that comes to nothing (0.01 at 0.30 is 0.003) bills nothing: the line
// is refused at the box, naming it, rather than added as a line of 0.00.
bool refusedAsNothing(QLineEdit* box, money::Paise amount)
{
    if (amount.isPositive())
        return false;
    MessageBox::show(QStringLiteral("%1 \"%2\" MAKES A LINE OF 0.00: THE LINE WAS NOT ADDED")
                         .arg(box->property(cellreader::WhatProperty).toString(), box->text().trimmed()),
                     MessageBox::OkOnly, MessageBox::Exclamation);
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    return true;
}

// Tells `fn` each time the keyboard comes into a control, and how it came.
class FocusCame : public QObject
{
public:
    FocusCame(QWidget* w, std::function<void(Qt::FocusReason)> fn) : QObject(w), m_fn(std::move(fn))
    {
        w->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn)
            m_fn(static_cast<QFocusEvent*>(e)->reason());
        return false;
    }

private:
    std::function<void(Qt::FocusReason)> m_fn;
};

} // namespace

void FRMNKOT::buildEntry()
{
    auto caption = [this](const char* name, const QString& text, const QRectF& at) {
        controls::label(this, name, text, at, controls::sansSerif(9.75, true));
    };
    caption("Label20", QStringLiteral(" Date"), {1080, 2280, 1335, 330});
    caption("Label22", QStringLiteral("Time "), {2520, 2280, 975, 330});
    caption("Label23", QStringLiteral("Description"), {4080, 2280, 1575, 330});
    caption("Label24", QStringLiteral("Rate"), {8520, 2280, 975, 330});
    caption("Label25", QStringLiteral("Qty/Unit"), {9720, 2280, 975, 330});
    caption("Label26", QStringLiteral("Amount"), {11040, 2280, 975, 330});
    TXT_EN_DT = controls::dateBox(this, "TXT_EN_DT", {1080, 2640, 1455, 405}, controls::sansSerif(9.75, true));
    // The time box is wide enough for the whole time ("10:58:03 AM"); the description
    // starts after it.
    TXT_EN_TM = controls::box(this, "TXT_EN_TM", {2520, 2640, 1575, 405}, controls::sansSerif(9.75, true));
    cellreader::marksText(TXT_EN_TM, cellreader::Plain::Text);
    TXT_PRODUCT = controls::box(this, "TXT_PRODUCT", {4080, 2640, 4335, 405}, controls::sansSerif(12, true));
    cellreader::marksText(TXT_PRODUCT, cellreader::Plain::Choice);
    TXT_PR = controls::box(this, "TXT_PR", {8520, 2640, 1095, 405}, controls::sansSerif(12, true));
    TXT_Q_UN = controls::box(this, "TXT_Q_UN", {9720, 2640, 1215, 405}, controls::sansSerif(12, true));
    TXT_AMT = controls::box(this, "TXT_AMT", {11040, 2640, 1215, 405}, controls::sansSerif(12, true));
    Command1 = controls::button(this, "Command1", QStringLiteral("Add"), {12360, 2640, 735, 405});
    Command1->setStyleSheet(QStringLiteral("background-color: %1").arg(colours::LightOrange.name()));
    TXT_DP_CODE = controls::box(this, "TXT_DP_CODE", {0, 0, 0, 0});
    cellreader::marksText(TXT_DP_CODE, cellreader::Plain::Code);
    TXT_DP_NM = controls::box(this, "TXT_DP_NM", {0, 0, 0, 0});
    cellreader::marksText(TXT_DP_NM, cellreader::Plain::Text);
    // The figures of the line are read exactly, or refused at their box with its name.
    cellreader::readsNumber(TXT_PR, QStringLiteral("RATE"));
    cellreader::readsNumber(TXT_Q_UN, QStringLiteral("QTY/UNIT"), cellreader::Typed::Quantity);
    cellreader::readsNumber(TXT_AMT, QStringLiteral("AMOUNT"));

    TXT_DR = controls::box(this, "TXT_DR", {4080, 3120, 4335, 405}, controls::sansSerif(12, true));
    cellreader::marksText(TXT_DR, cellreader::Plain::Choice);
    TXT_DR_AMT = controls::box(this, "TXT_DR_AMT", {11040, 3120, 1215, 405}, controls::sansSerif(12, true));
    cellreader::readsNumber(TXT_DR_AMT, QStringLiteral("DOCTOR'S FEE"));
    for (QLineEdit* figure : {TXT_PR, TXT_AMT, TXT_DR_AMT})
        wholefigure::marksMoney(figure);
    DR_ADD = controls::button(this, "DR_ADD", QStringLiteral("Add"), {12360, 3120, 735, 405});
    DR_ADD->setStyleSheet(Command1->styleSheet());
    TXT_DR_DP_CODE = controls::box(this, "TXT_DR_DP_CODE", {0, 0, 0, 0});
    cellreader::marksText(TXT_DR_DP_CODE, cellreader::Plain::Code);
    TXT_DR_DP_NM = controls::box(this, "TXT_DR_DP_NM", {0, 0, 0, 0});
    cellreader::marksText(TXT_DR_DP_NM, cellreader::Plain::Text);
    for (QWidget* w : std::initializer_list<QWidget*>{TXT_DP_CODE, TXT_DP_NM, TXT_DR_DP_CODE, TXT_DR_DP_NM})
        w->hide();

    // Lines are never typed into the grid: the Add buttons and the reload write them.
    QList<EntryGrid::Column> columns;
    // Rate and Amount are wide enough for a line of 99,99,99,999.99.
    const std::pair<const char*, int> layout[] = {{"Date", 1500},   {"Time", 1000}, {"Description", 4030},
                                                  {"Qty/Uint", 1000}, {"Rate", 1900}, {"Amount", 1900},
                                                  {"", 600},        {"", 0}};
    for (const auto& [title, width] : layout)
        columns.append({QLatin1String(title), EntryGrid::Kind::Text, width, true});
    EntryGrid::Options o = EntryGrid::Options::fixedLines(Lines);
    // The entered cell turns red only while the IPD bill edit grid's focus mark is set;
    // this grid never sets it.
    o.paintsEntered = [] { return FRMNKOTE::gridFocused(); };
    // A line taken out by F7 changes the footer too, not only the total.
    o.totals = [this] {
        TOTCAL();
        SUNCAL();
    };
    o.keys = {{Qt::Key_F2, [this] { TXTDISP->setFocus(Qt::OtherFocusReason); }},
              {Qt::Key_F3,
               [] {
                   // Nothing the master saves comes back into this grid.
                   forms().show(QStringLiteral("FRMSC"), HandOver{.picked = [](const QString&) {}});
               }},
              {Qt::Key_F7, [this] { ROWDEL(); }}};
    MF2 = new EntryGrid(this, columns, o);
    MF2->setObjectName(QStringLiteral("MF2"));
    MF2->setGeometry(twips::rect(600, 3600, 12700, 3615));
    events::onLostFocus(MF2, [this] {
        FRMNKOTE::gridFocused() = false;
        if (QTableWidgetItem* cell = MF2->item(MF2->currentRow(), MF2->currentColumn()))
            cell->setBackground(Qt::white);
        srow = MF2->currentRow() + 1;
    });

    List1 = controls::list(this, "List1", {4080, 3100, 4335, 2940}, controls::sansSerif(9.75, true), Pink);
    DR_LIST = controls::list(this, "DR_LIST", {4080, 3540, 4335, 2460}, controls::sansSerif(9.75, true), Pink);
    List1->hide();
    DR_LIST->hide();
}

void FRMNKOT::wireEntry()
{
    // The charge box has its own Enter (the pick), so it stands outside the chain.
    m_entryChain = new FieldChain(this, {TXT_EN_DT, TXT_EN_TM, TXT_PR, TXT_Q_UN, TXT_AMT},
                                  FieldChain::Options{true, false, true, {}});
    m_entryChain->setEnterAction(TXT_EN_DT, [this] {
        if (entryDateLeaves())
            TXT_EN_TM->setFocus(Qt::TabFocusReason);
    });
    events::onGotFocus(TXT_EN_DT, [this] { m_entryDateBefore = TXT_EN_DT->Text(); });
    events::onLostFocusCheck(TXT_EN_DT, [this] { return !isVisible() || entryDateLeaves(); });
    m_entryChain->setEnterAction(TXT_EN_TM, [this] { TXT_PRODUCT->setFocus(Qt::TabFocusReason); });
    m_entryChain->setEnterAction(TXT_PR, [this] {
        if (!rateRefused())
            TXT_Q_UN->setFocus(Qt::TabFocusReason);
    });
    m_entryChain->setEnterAction(TXT_Q_UN, [this] { quantityEnter(); });
    // Enter in the amount moves on to its "Add", where Enter adds the line. The visit row
    // shows the bill's doctor and his fee whether or not he came: Enter in the fee goes on
    // to its "Add" only when the clerk keyed a doctor or a fee since the last visit, and
    // otherwise on to the footer, so a bare walk by Enter adds no visit. A visit the clerk
    // asked for without a fee is none: Enter goes back to the next charge line.
    m_entryChain->setEnterAction(TXT_AMT, [this] { Command1->setFocus(Qt::TabFocusReason); });
    events::onEnter(TXT_DR_AMT, [this] {
        if (!m_visitKeyed)
            TXTDISP->setFocus(Qt::TabFocusReason);
        else if (TXT_DR_AMT->text().trimmed().isEmpty())
            TXT_EN_DT->setFocus(Qt::TabFocusReason);
        else
            DR_ADD->setFocus(Qt::TabFocusReason);
    });
    // What counts as asking for a visit: a key that changes the doctor's or the fee's
    // text, Up and Down through the doctor list, or coming into the visit row by a click
    // or by Up or Shift+Tab. Enter and Tab walking on, and the screen's own keys, do not.
    events::onKeyChangedText(TXT_DR_AMT, this, [this] { m_visitKeyed = true; });
    for (QWidget* w : std::initializer_list<QWidget*>{TXT_DR, TXT_DR_AMT})
        new FocusCame(w, [this](Qt::FocusReason why) {
            if (why == Qt::MouseFocusReason || why == Qt::BacktabFocusReason)
                m_visitKeyed = true;
        });
    for (QWidget* w : std::initializer_list<QWidget*>{TXT_DR, DR_LIST})
        events::onKeyPress(w, [this](QKeyEvent* e) {
            const bool moves = e->key() == Qt::Key_Down || (e->key() == Qt::Key_Up && DR_LIST->isVisible());
            const bool edits = e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete
                               || (!e->text().isEmpty() && e->text().front().isPrint());
            if (moves || edits)
                m_visitKeyed = true;
            return false;
        });
    // Up from the line's date goes to the doctor visit; F2 from any box of the
    // line or the visit goes on to the footer's "Disc %", as it does from the grid.
    events::onKeyPress(TXT_EN_DT, [this](QKeyEvent* e) {
        if (e->key() != Qt::Key_Up)
            return false;
        TXT_DR->setFocus(Qt::BacktabFocusReason);
        return true;
    });
    for (QWidget* w : std::initializer_list<QWidget*>{TXT_EN_DT, TXT_EN_TM, TXT_PRODUCT, TXT_PR, TXT_Q_UN, TXT_AMT,
                                                      Command1, TXT_DR, TXT_DR_AMT, DR_ADD})
        events::onKeyPress(w, [this](QKeyEvent* e) {
            if (e->key() != Qt::Key_F2)
                return false;
            TXTDISP->setFocus(Qt::OtherFocusReason);
            return true;
        });
    for (QLineEdit* b : {TXT_EN_TM, TXT_PR, TXT_Q_UN, TXT_AMT})
        connect(b, &QLineEdit::textEdited, this, [b] { events::setBackColor(b, Qt::white); });
    // A line typed and not yet added is work the quit question asks about, as lines are
    // (the charge and doctor boxes are searches, their text no line yet); a key a box
    // refused typed nothing.
    for (QLineEdit* b : std::initializer_list<QLineEdit*>{TXT_EN_DT, TXT_EN_TM, TXT_PR, TXT_Q_UN, TXT_AMT, TXT_DR_AMT})
        events::onKeyChangedText(b, this, [this] { m_entryTyped = true; });

    // The charge and the doctor are found by any part of their names.
    auto search = [](std::function<void()> take, PickList::EmptyEnter emptyEnter) {
        PickList::Options p;
        p.typing = PickList::Typing::Match;
        p.match = PickMatch::Anywhere;
        p.refusal = PickList::Refusal::CutToTrimmedLength;
        p.backspaceTrims = true;
        p.down = PickList::Down::AfterLastMatch;
        p.emptyEnter = emptyEnter;
        p.enter = take;
        p.take = take;
        return p;
    };
    // Enter on an empty charge box shows the list and takes nothing: a charge is never
    // billed that the clerk did not pick. A second Enter goes on to the visit.
    PickList::Options charges = search([this] { chargeEnter(); }, PickList::EmptyEnter::OpensOnce);
    charges.notFound = QStringLiteral("CHARGE NOT FOUND");
    m_charge = new PickList(TXT_PRODUCT, List1, charges);
    m_doctor = new PickList(TXT_DR, DR_LIST, search([this] { doctorEnter(); }, PickList::EmptyEnter::TakesFirst));
    events::focusColours(TXT_PRODUCT);
    connect(Command1, &QPushButton::clicked, this, [this] { addCharge(); });
    connect(DR_ADD, &QPushButton::clicked, this, [this] { addVisit(); });
}

// Enter on the charge: the entry selected in the list decides it, not the typed text.
void FRMNKOT::chargeEnter()
{
    const bool wasEmpty = m_charge->typed().isEmpty();
    // The second Enter in the empty box (the first shows the list) picks nothing: this
    // line is left uncharged and the keyboard goes on to the doctor visit under it. A
    // charge picked by Down is taken in the list, which then holds the focus.
    if (wasEmpty && TXT_PRODUCT->hasFocus()) {
        List1->hide();
        m_charge->clearMatch();
        TXT_DR->setFocus(Qt::TabFocusReason);
        return;
    }
    const QListWidgetItem* entry = List1->currentItem();
    const auto found = entry ? hospital::ipdCharge(db::data(), working(*this).YearCode, entry->text())
                             : Result<std::optional<hospital::IpdPick>>(std::optional<hospital::IpdPick>());
    List1->hide();
    if (found && found->has_value()) {
        const hospital::IpdPick& c = **found;
        m_charge->setText(c.name);
        if (c.rate)
            wholefigure::textMoney(TXT_PR, *c.rate);
        if (c.deptCode)
            TXT_DP_CODE->setText(*c.deptCode);
        if (c.deptName)
            TXT_DP_NM->setText(*c.deptName);
        TXT_PR->setFocus(Qt::TabFocusReason);
        return;
    }
    m_charge->clearMatch();
    m_charge->clear();
    if (wasEmpty)
        TXT_PR->setFocus(Qt::TabFocusReason);
}

void FRMNKOT::doctorEnter()
{
    // A doctor box of blanks the clerk has not keyed (the admission gave no doctor) goes
    // on as it stands: a walk by Enter puts no doctor on the bill that nobody chose.
    if (!m_visitKeyed && TXT_DR->text().trimmed().isEmpty()) {
        DR_LIST->hide();
        m_doctor->clearMatch();
        TXT_DR_AMT->setFocus(Qt::TabFocusReason);
        return;
    }
    // The list shows while a doctor is typed, and then its selection decides. A box the
    // screen filled (the admission's or the bill's doctor) is taken as it stands: its
    // doctor's fee when the master has him, the name kept either way.
    if (!DR_LIST->isVisible() && !TXT_DR->text().trimmed().isEmpty()) {
        const auto found = hospital::ipdDoctor(db::data(), TXT_DR->text());
        if (found && found->has_value())
            showDoctor(**found);
        TXT_DR_AMT->setFocus(Qt::TabFocusReason);
        return;
    }
    const bool wasEmpty = m_doctor->typed().isEmpty();
    const QListWidgetItem* entry = DR_LIST->currentItem();
    const auto found = entry ? hospital::ipdDoctor(db::data(), entry->text())
                             : Result<std::optional<hospital::IpdPick>>(std::optional<hospital::IpdPick>());
    DR_LIST->hide();
    if (found && found->has_value()) {
        showDoctor(**found);
        TXT_DR_AMT->setFocus(Qt::TabFocusReason);
        return;
    }
    m_doctor->clearMatch();
    m_doctor->clear();
    if (wasEmpty)
        TXT_DR_AMT->setFocus(Qt::TabFocusReason);
}

void FRMNKOT::showDoctor(const hospital::IpdPick& d)
{
    m_doctor->setText(d.name);
    // The fee proposed as the charge's rate is: in the one money text.
    if (d.rate)
        wholefigure::textMoney(TXT_DR_AMT, *d.rate);
    if (d.deptCode)
        TXT_DR_DP_CODE->setText(*d.deptCode);
    if (d.deptName)
        TXT_DR_DP_NM->setText(*d.deptName);
}

// A charge of no rate is no line: refused naming RATE. Enter at RATE keeps the keyboard
// there; the quantity's Enter keeps it in the quantity, the box the clerk was typing.
bool FRMNKOT::rateRefused()
{
    const auto rate = cellreader::readBox(TXT_PR);
    if (!rate)
        return true;
    if (*rate > 0)
        return false;
    MessageBox::show(QStringLiteral("RATE \"%1\" IS REFUSED: A CHARGE'S RATE MUST BE ABOVE 0").arg(TXT_PR->text().trimmed()),
                     MessageBox::OkOnly, MessageBox::Exclamation);
    return true;
}

void FRMNKOT::quantityEnter()
{
    const auto qty = cellreader::readBox(TXT_Q_UN);
    if (!qty)
        return;
    if (rateRefused())
        return;
    const auto rate = cellreader::readBox(TXT_PR);
    if (*qty > 0 && *rate > 0) {
        // A line's amount the bill cannot hold is refused at the quantity that makes it,
        // never shown as a figure its paise no longer hold.
        if (!money::fits(money::round(*qty * *rate))) {
            MessageBox::show(cellreader::cannotHold(QStringLiteral("QTY/UNIT"), TXT_Q_UN->text(), cellreader::Typed::Quantity),
                             MessageBox::OkOnly,
                             MessageBox::Exclamation);
            TXT_Q_UN->setFocus(Qt::OtherFocusReason);
            return;
        }
        // The line's amount is money: rounded to the paisa here, as it is stored, posted
        // and printed (1.5 x 333.33 is 500).
        const money::Paise amount = money::Paise::fromRupees(*qty * *rate);
        if (refusedAsNothing(TXT_Q_UN, amount))
            return;
        wholefigure::money(TXT_AMT, amount);
        TXT_AMT->setFocus(Qt::TabFocusReason);
        return;
    }
    MessageBox::show(QStringLiteral("QTY/UNIT \"%1\" IS REFUSED: A LINE'S QUANTITY MUST BE ABOVE 0").arg(TXT_Q_UN->text().trimmed()),
                     MessageBox::OkOnly, MessageBox::Exclamation);
    TXT_Q_UN->setFocus(Qt::OtherFocusReason);
}

QStringList FRMNKOT::lineCells(const hospital::IpdLine& l)
{
    return {l.date.isValid() ? numtext::boxText(l.date) : QString(),
            l.time,
            l.description,
            hospital::storedFigureText(l.qty),
            numtext::moneyText(l.rate),
            numtext::moneyText(l.amount),
            l.deptCode,
            l.deptName};
}

Result<QList<hospital::IpdLine>> FRMNKOT::gridLines() const
{
    QList<hospital::IpdLine> lines;
    for (int r = 0; r < Lines; ++r) {
        if (MF2->text(r, DATE).isEmpty() && MF2->text(r, AMOUNT).isEmpty() && MF2->text(r, DP_NAME).isEmpty()
            && MF2->text(r, DESCRIPTION).isEmpty())
            continue;
        while (lines.size() < r)
            lines.append(hospital::IpdLine{});
        const auto line = hospital::readIpdCells({MF2->text(r, DATE), MF2->text(r, TIME), MF2->text(r, DESCRIPTION),
                                                  MF2->text(r, QTY), MF2->text(r, RATE), MF2->text(r, AMOUNT),
                                                  MF2->text(r, DP_CODE), MF2->text(r, DP_NAME)},
                                                 GridColumns);
        if (!line)
            return line.status();
        lines.append(*line);
    }
    return lines;
}

void FRMNKOT::ROWCH_N()
{
    for (int r = 0; r < Lines; ++r)
        if (MF2->text(r, DATE).isEmpty()) {
            srow = r + 1;
            return;
        }
    srow = Lines + 1;
}

bool FRMNKOT::entryDateLeaves()
{
    const QDate day = TXT_EN_DT->date();
    const QDate today = QDate::currentDate();
    if (!day.isValid() || day <= today)
        return true;
    MessageBox::show(QStringLiteral("DATE \"%1\" IS AFTER TODAY %2: A LINE IS DATED ON OR BEFORE TODAY")
                         .arg(TXT_EN_DT->Text(), numtext::boxText(today)),
                     MessageBox::OkOnly, MessageBox::Exclamation);
    const QDate before = numtext::fromBoxText(m_entryDateBefore);
    TXT_EN_DT->setDate(before.isValid() && before <= today ? before : today);
    TXT_EN_DT->setFocus(Qt::OtherFocusReason);
    return false;
}

// Writes the line at the next free row when its date passes; false (after the
// message) when it does not or the grid is full.
bool FRMNKOT::addLine(const hospital::IpdLine& line)
{
    ROWCH_N();
    const QString refused = hospital::DTCH(TXT_EN_DT->Text());
    if (!refused.isEmpty()) {
        MessageBox::show(refused);
        TXT_EN_DT->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (srow > Lines) {
        MessageBox::show(GridFull);
        return false;
    }
    const QStringList cells = lineCells(line);
    for (int c = 0; c < cells.size(); ++c)
        MF2->setText(srow - 1, c, cells[c]);
    ++srow;
    m_changed = true;
    return true;
}

// A line without a charge, or a visit without a doctor or fee, is no line: Add then only
// puts the cursor where it is typed. After a line the cursor goes back to the entry row's date, which keeps
// its date and time for the next line, so a further Enter cannot add the line again.
void FRMNKOT::addCharge()
{
    if (TXT_PRODUCT->text().trimmed().isEmpty()) {
        TXT_PRODUCT->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The figures as their boxes read them: a refused one keeps the line as typed and the
    // keyboard in its box.
    const auto rate = cellreader::readBox(TXT_PR);
    const auto qty = rate ? cellreader::readBox(TXT_Q_UN) : std::nullopt;
    const auto amount = qty ? cellreader::readBox(TXT_AMT) : std::nullopt;
    if (!amount || refusedAsNothing(TXT_AMT, money::Paise::fromRupees(*amount)) || !takesTypedAmount(*qty, *rate))
        return;
    const hospital::IpdLine line{numtext::fromBoxText(TXT_EN_DT->Text()), TXT_EN_TM->text(), TXT_PRODUCT->text(), *qty,
                                 money::Paise::fromRupees(*rate), money::Paise::fromRupees(*amount), TXT_DP_CODE->text(),
                                 TXT_DP_NM->text(), QString()};
    // The charge runs from its date for its quantity in days, as the edit reads it.
    if (!hospital::takesChargeAhead(QStringLiteral("QTY/UNIT \"%1\"").arg(TXT_Q_UN->text().trimmed()),
                                    hospital::editPeriodEnd(line.date, line.qty, line.feeMode), txt_d_dt->date(),
                                    line.feeMode)) {
        TXT_Q_UN->setFocus(Qt::OtherFocusReason);
        return;
    }
    const bool added = addLine(line);
    for (QLineEdit* b : {TXT_Q_UN, TXT_PR, TXT_AMT, TXT_DP_CODE, TXT_DP_NM})
        b->clear();
    m_charge->clear();
    m_charge->clearMatch();
    TOTCAL();
    SUNCAL();
    if (added)
        TXT_EN_DT->setFocus(Qt::OtherFocusReason);
}

// The amount is the clerk's (a part day, an agreed fee), but one that is not quantity x
// rate makes a printed row that does not add across: Add asks once. No, the answer
// Enter gives, puts quantity x rate back in the amount and keeps the keyboard there.
bool FRMNKOT::takesTypedAmount(double qty, double rate)
{
    const money::Paise typed = money::Paise::fromRupees(*cellreader::readBox(TXT_AMT));
    const money::Paise worked = money::Paise::fromRupees(qty * rate);
    if (typed == worked)
        return true;
    const QString question = QStringLiteral("THE AMOUNT %1 IS NOT %2 x %3 = %4: TAKE IT?")
                                 .arg(numtext::moneyText(typed), hospital::storedFigureText(qty),
                                      numtext::moneyText(money::Paise::fromRupees(rate)), numtext::moneyText(worked));
    if (MessageBox::show(question, MessageBox::YesNo, MessageBox::Question, QString(), MessageBox::No) == MessageBox::Yes)
        return true;
    wholefigure::money(TXT_AMT, worked);
    TXT_AMT->setFocus(Qt::OtherFocusReason);
    TXT_AMT->selectAll();
    return false;
}

void FRMNKOT::addVisit()
{
    // The doctor box gets the bill's doctor back after each visit, so a visit also needs
    // its fee: a second Add does not write the same doctor again without one.
    for (QLineEdit* needed : {TXT_DR, TXT_DR_AMT})
        if (needed->text().trimmed().isEmpty()) {
            needed->setFocus(Qt::OtherFocusReason);
            return;
        }
    const auto fee = cellreader::readBox(TXT_DR_AMT);
    if (!fee || refusedAsNothing(TXT_DR_AMT, money::Paise::fromRupees(*fee)))
        return;
    const money::Paise paid = money::Paise::fromRupees(*fee);
    const hospital::IpdLine visit{numtext::fromBoxText(TXT_EN_DT->Text()), TXT_EN_TM->text(), TXT_DR->text(), 1, paid,
                                  paid, TXT_DR_DP_CODE->text(), TXT_DR_DP_NM->text(), QString()};
    if (!hospital::takesChargeAhead(QStringLiteral("DATE \"%1\"").arg(TXT_EN_DT->Text()), visit.date,
                                    txt_d_dt->date(), visit.feeMode)) {
        TXT_EN_DT->setFocus(Qt::OtherFocusReason);
        return;
    }
    const bool added = addLine(visit);
    if (!added && !hospital::DTCH(TXT_EN_DT->Text()).isEmpty()) {
        MessageBox::show(QStringLiteral("INVALID DATE "));
        TXT_EN_DT->setFocus(Qt::OtherFocusReason);
    }
    for (QLineEdit* b : {TXT_DR_AMT, TXT_DR_DP_CODE, TXT_DR_DP_NM})
        b->clear();
    // The doctor box is also the bill's doctor: a visit gives it back.
    m_doctor->setText(m_billDoctor);
    m_doctor->clearMatch();
    if (added)
        m_visitKeyed = false;
    TOTCAL();
    SUNCAL();
    if (added)
        TXT_EN_DT->setFocus(Qt::OtherFocusReason);
}

money::Paise FRMNKOT::linesTotal() const { return hospital::ipdTotal(bill().lines); }

// The next line goes where the removed one stood.
void FRMNKOT::lineRemoved(int row)
{
    srow = row + 1;
    m_changed = true;
}

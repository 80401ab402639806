/*
 * Two forms that lead to a stock report. The first offers four buttons, and each opens the options
 * form with the kind of report it stands for. The options form shows a name box and pick list when
 * the kind needs a name, resets its answers on each activation, and moves the keyboard from box to
 * box down to OK. OK puts the answers into the shared stock options and then opens one of two
 * report forms. Names typed or picked are looked up in the working year's tables, so the box ends
 * up with the stored spelling.
 */
#include "trading/stock/frmrpd.h"

#include "common/form/keys/callertag.h"
#include "common/form/keys/controls.h"
#include "common/form/keys/formworking.h"
#include "common/grid/cellreader.h"
#include "common/grid/picklist.h"
#include "db/database.h"
#include "db/sql.h"
#include "platform/forms/events.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"
#include "trading/stock/stock_report.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

const QColor OptionsBack(200, 200, 225);
const QString Quit = QStringLiteral("DO WANT TO QUIT ");

struct Kind
{
    const char* button;
    const char* caption;
    QRectF place;
    QLatin1String kind;
};

// Same order as the button members in the FRMRPD constructor, which pairs the two by index. Each
// place is left, top, width, height.
const Kind Kinds[] = {{"Command1", "ALL ITEM", {480, 1080, 1935, 495}, masterkind::ALL_ITEM},
                      {"Command2", "GROUP OF ITEM", {2520, 1080, 1935, 495}, masterkind::GROUP},
                      {"Command3", "BRAND WISE", {2520, 2160, 1935, 495}, masterkind::BRAND},
                      {"Command4", "ONE ITEM", {480, 2160, 1935, 495}, masterkind::PRODUCT}};

// The kinds that report on one named thing. ALL_ITEM falls outside, and so does a kind that
// matches none of these, which leaves the name box and its list out of use.
bool named(const QString& kind)
{
    return kind == masterkind::GROUP || kind == masterkind::BRAND || kind == masterkind::PRODUCT;
}

// The pick list's entries by kind: group names, brand names, or each item's code and name.
QStringList entriesOf(int year, const QString& kind)
{
    const QSqlDatabase d = db::data();
    if (kind == masterkind::GROUP)
        return db::selectTexts(d, db::TableRef::year(year, "FEEN"), "FEENAME").valueOr({});
    if (kind == masterkind::BRAND)
        return db::selectTexts(d, db::TableRef::year(year, "FCAT"), "FC_NAME").valueOr({});
    // Each item gives two separate entries, its code and then its name, so either can be searched
    // for: code A12 with name SOAP adds "A12" and "SOAP". The list as a whole is therefore not in
    // alphabetical order, and a picked entry may be a code.
    QStringList out;
    const auto rows = db::query(d, QStringLiteral("SELECT SG_CODE, SG_NAME FROM %1 ORDER BY SG_NAME")
                                       .arg(db::TableRef::year(year, "SCHEEM").sqlName()));
    for (const QSqlRecord& r : rows.valueOr({}))
        out << r.value(0).toString() << r.value(1).toString();
    return out;
}

// A name as the master stores it: by the entry (an item also by its code), else the typed text.
QString storedName(int year, const QString& kind, const QString& entry, const QString& typed)
{
    const QSqlDatabase d = db::data();
    // Gives an empty string both when no row matches and when the read fails, so the callers test
    // for empty and go on to their next lookup.
    auto find = [&](const char* table, const char* column, const char* key, const QString& value) -> QString {
        const auto r = db::selectFirst(d, db::TableRef::year(year, QLatin1String(table)),
                                       {{QLatin1String(column)}, {db::eq(QLatin1String(key), value)}});
        return r && r->has_value() ? (**r).value(0).toString() : QString();
    };
    // An entry may be a code or a name, and nothing in its text says which. The code is tried
    // first, so a text that is one item's code and another's name gives the item with that code.
    if (kind == masterkind::PRODUCT) {
        const QString byCode = find("SCHEEM", "SG_NAME", "SG_CODE", entry);
        return byCode.isEmpty() ? find("SCHEEM", "SG_NAME", "SG_NAME", entry) : byCode;
    }
    const char* table = kind == masterkind::GROUP ? "FEEN" : "FCAT";
    const char* column = kind == masterkind::GROUP ? "FEENAME" : "FC_NAME";
    const QString byEntry = find(table, column, column, entry);
    return byEntry.isEmpty() ? find(table, column, column, typed) : byEntry;
}

} // namespace

FRMRPD::FRMRPD() : Form(QString::fromLatin1(Name), Kind::TopLevel)
{
    setWindowTitle(QStringLiteral("STOCK STATUS"));
    setBackColor(QColor(200, 200, 255));
    QPushButton** buttons[] = {&Command1, &Command2, &Command3, &Command4};
    for (int i = 0; i < 4; ++i) {
        // Inside a form, plain Kind means the form's own Kind (as in Kind::TopLevel), so the
        // table's type needs the global qualifier.
        const ::Kind& k = Kinds[i];
        *buttons[i] = controls::button(this, k.button, QLatin1String(k.caption), k.place, controls::sansSerif(8.25, true));
        connect(*buttons[i], &QPushButton::clicked, this, [kind = k.kind] {
            // The options form, open or not, is activated for the new kind.
            forms().show(QLatin1String(FRMST_RP::Name), HandOver{.kind = kind});
        });
    }
    // Esc that reaches the form closes it.
    events::onEscape(this, [this] { Unload(); });
}

void FRMRPD::Form_Activate() { setTwipsSize(6000, 4000); }

FRMST_RP::FRMST_RP() : Form(QString::fromLatin1(Name), Kind::TopLevel)
{
    const QFont label = controls::sansSerif(9.75);
    const QFont bold = controls::sansSerif(9.75, true);
    setBackColor(OptionsBack);
    // Created without text because the wording depends on the kind, which can change from one
    // showing to the next; Form_Activate sets it.
    LBLHD1 = controls::label(this, "LBLHD1", QString(), {600, 480, 2415, 495}, label);
    controls::label(this, "LBLHD2", QStringLiteral("Show Zero Stock Item ?"), {600, 1320, 2415, 495}, label);
    controls::label(this, "LBLHD3", QStringLiteral("Report to be seen in "), {600, 1920, 2415, 495}, label);
    controls::label(this, "LBLHD4", QStringLiteral("Show Value of Item "), {600, 2520, 2415, 495}, label);
    controls::label(this, "LBLHD5", QStringLiteral("Show Stock Item Only "), {600, 3240, 2415, 495}, label);
    TXT_ST_ZERO = controls::box(this, "TXT_ST_ZERO", {3240, 1200, 615, 495});
    cellreader::marksText(TXT_ST_ZERO, cellreader::Plain::Choice);
    TXTUN = controls::box(this, "TXTUN", {3240, 1800, 1815, 495});
    cellreader::marksText(TXTUN, cellreader::Plain::Choice);
    TXTSTV = controls::box(this, "TXTSTV", {3240, 2400, 615, 495});
    cellreader::marksText(TXTSTV, cellreader::Plain::Choice);
    txt_pd_ty = controls::box(this, "txt_pd_ty", {3240, 3120, 615, 495});
    cellreader::marksText(txt_pd_ty, cellreader::Plain::Choice);
    Command1 = controls::button(this, "Command1", QStringLiteral("OK"), {5160, 4080, 1215, 495});
    txtname = controls::box(this, "txtname", {3240, 480, 6615, 400}, bold);
    cellreader::marksText(txtname, cellreader::Plain::Choice);
    wlist = controls::list(this, "wlist", {3240, 930, 6615, 2220}, bold, QColor(255, 192, 255));
    ULIST = controls::list(this, "ULIST", {3240, 2150, 1935, 780}, bold, QColor(255, 192, 255));
    setTabOrder(TXT_ST_ZERO, TXTUN);
    setTabOrder(TXTUN, TXTSTV);
    setTabOrder(TXTSTV, txt_pd_ty);
    setTabOrder(txt_pd_ty, Command1);

    // In both boxes a character that continues no entry is refused; Esc asks to quit.
    auto options = [this] {
        PickList::Options o;
        o.refusal = PickList::Refusal::CutToTrimmedLength;
        // Passes ES_CALL2's answer on to the pick list: false once the form has been unloaded,
        // true while it stays.
        o.escape = [this] { return ES_CALL2(); };
        return o;
    };
    PickList::Options names = options();
    names.enter = [this] { takeName(false); };
    names.take = [this] { takeName(true); };
    m_names = new PickList(txtname, wlist, names);

    PickList::Options units = options();
    // m_units is created further down. The lambda reaches it through this when it runs, so it has
    // to be defined first but must not be called before then.
    auto takeUnit = [this] {
        // The current entry counts only while the list is showing. With the list hidden the text
        // already in the box stands, and the keyboard still moves on.
        if (ULIST->isVisible() && ULIST->currentItem())
            m_units->setText(ULIST->currentItem()->text());
        m_units->hideList();
        TXTSTV->setFocus(Qt::OtherFocusReason);
    };
    units.enter = takeUnit;
    units.take = takeUnit;
    m_units = new PickList(TXTUN, ULIST, units);

    auto next = [this](QLineEdit* box, QWidget* to) {
        events::onEnter(box, [to] { to->setFocus(Qt::OtherFocusReason); });
        // The zero-stock box alone also moves on with Down. Returning false leaves every other key
        // to its usual handling.
        if (box == TXT_ST_ZERO)
            events::onKeyPress(box, [to](QKeyEvent* e) {
                if (e->key() != Qt::Key_Down)
                    return false;
                to->setFocus(Qt::OtherFocusReason);
                return true;
            });
        events::onEscape(box, [this] { ES_CALL2(); });
    };
    // The name and unit boxes are not wired here: their pick lists handle Enter and Esc through
    // the options set above.
    next(TXT_ST_ZERO, TXTUN);
    next(TXTSTV, txt_pd_ty);
    next(txt_pd_ty, Command1);
    connect(Command1, &QPushButton::clicked, this, [this] { ok(); });
    // Esc asks to quit from OK and the lists too, wherever Enter or Down left the keyboard.
    for (QWidget* w : std::initializer_list<QWidget*>{Command1, wlist, ULIST})
        events::onEscape(w, [this] { ES_CALL2(); });
}

void FRMST_RP::Form_Load()
{
    // addItems appends, so filling the units in Form_Activate would add the three again at each
    // showing.
    ULIST->addItems({QStringLiteral("MAIN UNIT"), QStringLiteral("ALT. UNIT"), QStringLiteral("BOTH UNIT")});
    wlist->hide();
    ULIST->hide();
}

void FRMST_RP::Form_Activate()
{
    setTwipsSize(9000, 6000);
    const QString kind = m_kind;
    const bool withName = named(kind);
    LBLHD1->setVisible(withName);
    txtname->setVisible(withName);
    // fill_fields returns early for a kind without a name and does not hide the list, so a list
    // left open by an earlier kind has to be hidden here.
    if (!withName)
        wlist->hide();
    // The item wording is also set for ALL_ITEM, where the label is hidden.
    LBLHD1->setText(kind == masterkind::GROUP   ? QStringLiteral("Specify the Group Name ")
                    : kind == masterkind::BRAND ? QStringLiteral("Specify the Brand Name ")
                                                : QStringLiteral("Specify the Item Name "));
    fill_fields();
    TXT_ST_ZERO->setText(QStringLiteral("N"));
    m_units->setText(QStringLiteral("MAIN UNIT"));
    TXTSTV->setText(QStringLiteral("N"));
    txt_pd_ty->setText(QStringLiteral("Y"));
    (withName ? static_cast<QWidget*>(txtname) : TXT_ST_ZERO)->setFocus(Qt::OtherFocusReason);
}

void FRMST_RP::fill_fields()
{
    // Cleared before the kind is tested, so no names of an earlier kind remain when the new kind
    // has none.
    wlist->clear();
    // A new list: its search starts afresh.
    m_names->reset();
    if (!named(m_kind))
        return;
    wlist->addItems(entriesOf(working(*this).YearCode, m_kind));
    wlist->show();
}

void FRMST_RP::takeName(bool fromList)
{
    const QString kind = m_kind;
    if (!named(kind))
        return;
    const QListWidgetItem* entry = wlist->currentItem();
    // With no current entry the entry text is empty. A group or brand can then still be found by
    // the typed text, while an item is looked up by the entry alone.
    const QString name = storedName(working(*this).YearCode, kind, entry ? entry->text() : QString(), fromList || kind != masterkind::PRODUCT ? m_names->typed() : QString());
    if (name.isEmpty())
        return; // not found: the text, the list and the focus stay
    // Puts the master's name in place of what was typed or picked: choosing the entry "A12" of the
    // item SOAP leaves SOAP in the box, which is what ok() reads.
    m_names->setText(name);
    m_names->hideList();
    TXT_ST_ZERO->setFocus(Qt::OtherFocusReason);
}

void FRMST_RP::ok()
{
    trading::StockOptions o;
    o.kind = m_kind;
    o.name = txtname->text();
    // Only a single Y or y means yes; an empty box, "YES" or "Y " with a space counts as no.
    o.zeroToo = TXT_ST_ZERO->text() == QLatin1String("Y") || TXT_ST_ZERO->text() == QLatin1String("y");
    o.unit = TXTUN->text();
    o.stockMark = txt_pd_ty->text();
    // Stored before the report form is shown, so that the new options already stand when it opens.
    trading::setSharedStockOptions(o);
    // The value answer is not part of the shared options; it just decides which of the two report
    // forms opens.
    const bool values = TXTSTV->text() == QLatin1String("Y") || TXTSTV->text() == QLatin1String("y");
    forms().show(values ? QStringLiteral("FRMSTOCKV") : QStringLiteral("FRMSTOCK"));
}

// An open name list is closed first and the keyboard goes back to the name box, then the question
// is asked in either case. After a refusal the form stays with the list hidden. The result is true
// while the form stays and false once it is unloaded.
bool FRMST_RP::ES_CALL2()
{
    if (wlist->isVisible()) {
        wlist->hide();
        txtname->setFocus(Qt::OtherFocusReason);
    }
    if (!MessageBox::confirm(Quit))
        return true;
    Unload();
    return false;
}

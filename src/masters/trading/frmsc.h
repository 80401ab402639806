#pragma once

#include "masters/trading/item_store.h"
#include "masters/masterform.h"

class PickList;
class QKeyEvent;
class QListWidget;

// The other charge master "OTHER CHARGE MASTER": items of the year's SCHEEM, each with
// an income account. A bill grid's F3 opens it handing a hand-back that each save
// gives the saved name (closed without a save, it hands nothing back). It
// proposes no number; UPDATE rewrites the item the screen loaded, whose code, once it has
// one, stays. CGST and SGST add up to the tax; the second unit comes with its factor.
class FRMSC : public MasterForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMSC";
    FRMSC();

    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLineEdit* txtpr;
    QLineEdit* TXTGROUP;
    QListWidget* List1;
    // Carries a loaded item's opening stock; no box of the screen.
    QLineEdit* TXTOPBAL;
    QLineEdit* txttx;
    // The GST rates and HSN code the trading bills copy into their lines.
    QLabel* LabelCgst;
    QLabel* LabelSgst;
    QLabel* LabelHsn;
    QLineEdit* TXTCGST;
    QLineEdit* TXTSGST;
    QLineEdit* TXTHSN;
    // The rule of the code box, beside it.
    QLabel* LabelCodeRule;
    // The first and the second unit and how many of the second make one of the first
    // (DUN, DAUN, DCNVF), for the bills' alternate-unit pop-up and the stock reports.
    QLabel* LabelUnit;
    QLabel* LabelAltUnit;
    QLabel* LabelFactor;
    QLineEdit* TXTDUN;
    QLineEdit* TXTDAUN;
    QLineEdit* TXTDCNVF;

    // The item list hands over an item while the master is open: the screen shows it.
    void openHandedItem(const QString& name);

protected:
    void Form_Shown() override;
    void Form_Activate() override;
    void onLoad() override;
    void wireKeys() override;

private:
    // The screen as SAVE, UPDATE and DELETE take it. The price and tax boxes may hold
    // no number: SAVE of a name the year has does not read them.
    struct Entry
    {
        QString code, name, group;
        Result<double> price, tax;
        // The item the screen loaded; the tax box changed since; the opening stock when changed.
        QString loadedName;
        bool taxChanged = false;
        std::optional<double> opBal;
        Result<double> cgst, sgst;
        QString hsn;
        // Whether the rate and HSN boxes changed since the load.
        bool ratesChanged = false;
        masters::ItemUnits units = {};
        Result<double> factor = 0.0;
        bool unitsChanged = false;
        // The code the loaded item was stored with (blanks aside).
        QString loadedCode = {};
    };
    Entry entry() const;
    Result<MasterWritten> save(db::Tx& tx, const Entry& e);
    Status update(db::Tx& tx, const Entry& e);

    // The procedures the template binds.
    void fillFields(const masters::search::Found& found);
    void clearFields();
    int checkFields();
    // The refusal of the code box's text, by the one rule Enter in the box and SAVE
    // judge it with; empty for a code the item may be stored with.
    QString codeRefusal() const;
    // Shows the code's refusal, the keyboard back in the box: false after a refusal.
    bool codeTaken();
    void afterSave();

    void showItem(const QString& foundName);
    void remember(const QString& name);
    // The rate and HSN boxes as one text, to tell whether they changed.
    QString ratesText() const;
    // The stored price, tax, stock, rates and HSN of the named item, shown after a FIND
    // fills the other boxes.
    void showStored(const QString& name);
    // The group box's picker, its Enter in a box with text, and the take of a department.
    void makeGroupPicker();
    void groupEnter();
    void takeGroup();
    // The one check of the group box, at Enter, Tab, a click and SAVE: the department
    // the text names goes in the box (none for an empty box, the loaded item's own
    // group as it came); false after the refusal, the keyboard back in the box.
    bool groupTaken();
    // Enter in the group box: true when the check refused it or it was answered here
    // (no department to pick); false hands it on to the picker.
    bool groupRefusedAtEnter();
    // Enter in TAX and CGST %: CGST and SGST proposed so that they add up to the tax.
    void proposeSplit(QLineEdit* from);
    // The split and the units as checked before a save; false after the refusal.
    bool splitAndUnitsTaken(const Entry& e);
    QString unitsText() const;
    // A refusal with the keyboard back in the box it names.
    static void refuseIn(QLineEdit* box, const QString& text);
    // A key in the code box of an item stored with a code: refused with a word.
    bool lockedCodeKey(QKeyEvent* e);

    // The group box with its list of departments.
    PickList* m_group = nullptr;
    // The item the screen shows since a load or a pick, and the tax and opening stock it
    // came with; empty once the fields are cleared.
    QString m_loadedName;
    QString m_loadedTax;
    QString m_loadedOpBal;
    QString m_loadedRates;
    QString m_loadedUnits;
    QString m_loadedGroup;
    QString m_loadedCode;
    // Shown by a bill grid's F3: a save hands its name back there.
    std::function<void(const QString&)> m_pickBack;
};

#pragma once

#include "masters/masterform.h"

class PickList;
class QListWidget;

// The other charge master "OTHER CHARGE MASTER": items of the year's SCHEEM, each with
// an income account. A bill grid's F3 opens it handing a hand-back that each save
// gives the saved name (closed without a save, it hands nothing back). It
// proposes no number; UPDATE rewrites the item the screen loaded.
class FRMSC : public MasterForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMSC";
    FRMSC();

    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLineEdit* txtpr;
    QLineEdit* TXTGROUP;
    QListWidget* List1;
    QLineEdit* TXTOPBAL;
    QLineEdit* txttx;
    // The GST rates and HSN code the trading bills copy into their lines.
    QLabel* LabelCgst;
    QLabel* LabelSgst;
    QLabel* LabelHsn;
    QLineEdit* TXTCGST;
    QLineEdit* TXTSGST;
    QLineEdit* TXTHSN;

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
    };
    Entry entry() const;
    Result<MasterWritten> save(db::Tx& tx, const Entry& e);
    Status update(db::Tx& tx, const Entry& e);

    // The procedures the template binds.
    void fillFields(const masters::search::Found& found);
    void clearFields();
    int checkFields();
    void afterSave();

    void showItem(const QString& foundName);
    void remember(const QString& name);
    // The rate and HSN boxes as one text, to tell whether they changed.
    QString ratesText() const;
    // The stored price, tax, stock, rates and HSN of the named item, shown after a FIND
    // fills the other boxes.
    void showStored(const QString& name);
    // The group picker's Enter in a box with text, and the take of a department.
    void groupEnter();
    void takeGroup();

    // The group box with its list of departments.
    PickList* m_group = nullptr;
    // The item the screen shows since a load or a pick, and the tax and opening stock it
    // came with; empty once the fields are cleared.
    QString m_loadedName;
    QString m_loadedTax;
    QString m_loadedOpBal;
    QString m_loadedRates;
    // Shown by a bill grid's F3: a save hands its name back there.
    std::function<void(const QString&)> m_pickBack;
};

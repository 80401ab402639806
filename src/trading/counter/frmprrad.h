#pragma once

#include "common/form/keys/pickback.h"
#include "common/printout/namedreport.h"
#include "trading/counter/counter_form.h"
#include "trading/counter/older_return.h"

// "PURCHASE RETURN ENTRY": the older purchase return. The older sales return (form "r")
// is the same screen configured by its ReturnKind (tables, ledger word and sides,
// heading, the print question, DELETE shown).
class FRMPRRAD : public CounterForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMPRRAD";
    FRMPRRAD();

    // Where a print goes unless a test says otherwise: the report printer.
    std::function<Status(const namedreport::Request&)> sendPrint;

protected:
    explicit FRMPRRAD(const trading::older::ReturnKind& kind);
    void Form_Load() override;

private:
    // Controls, lists, the document flow's hooks, print and the reload of a stored return.
    void build();
    DocumentScreen<trading::older::OlderReturn>::Hooks documentHooks();
    void fillLists();
    void CLEAR_FIELDS();
    void nextDocument();
    void BILLGEON();
    void TOTCAL();
    // The return as the screen holds it; a cell or a percent box its reader refuses
    // refuses it in the reader's words.
    Result<trading::older::OlderReturn> onScreen() const;
    // Prints the return on the report printer; false when it did not print.
    bool PRT(const trading::older::OlderReturn& ret);
    // REPRINT: the return last saved or loaded, read again from storage and printed.
    bool reprintStored();
    bool unsavedLines() const;
    // The stored return of that number on the screen; false when none is stored.
    Result<bool> load(qint64 number);
    void show(const trading::older::OlderReturn& r);
    void takeParty();
    // The grid: item entry, F7.
    void wireGrid();
    void takeItem(const QString& name);

    const trading::older::ReturnKind& m_kind;
    qint64 m_printedNo = 0; // the return last saved or loaded
    QList<trading::older::ReturnLine> m_shownLines; // as loaded (none for a new return)
    QList<QStringList> m_shownRows;                 // the grid's texts then
    // The stored return the opening that loaded the screen handed over, until proposed.
    qint64 m_handed = 0;
    // The item the item master saves after this screen's F3.
    PickBack m_pick;
};

// "SALES RETURN ENTRY": the older sales return, registered and opened as "r".
class OlderSalesReturnForm : public FRMPRRAD
{
    Q_OBJECT
public:
    static constexpr const char* Name = "r";
    OlderSalesReturnForm();
};

#pragma once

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

protected:
    explicit FRMPRRAD(const trading::older::ReturnKind& kind);
    void Form_Load() override;

private:
    // Controls, lists, save, delete, print and the reload of a stored return.
    void build();
    void fillLists();
    void CLEAR_FIELDS() override;
    void nextDocument() override;
    void BILLGEON();
    void TOTCAL() override;
    trading::older::OlderReturn gathered() const;
    void SAVE() override;
    void deleteDocument() override;
    bool PRT() override;
    bool unsavedLines() const override;
    bool load(qint64 number) override;
    void show(const trading::older::OlderReturn& r);
    void takeParty();
    // The grid: item entry, F7.
    void wireGrid();
    void takeItem(const QString& name);
    void ROWDEL();

    const trading::older::ReturnKind& m_kind;
    trading::older::OlderReturn m_printed; // the return last saved or loaded
    QList<trading::older::ReturnLine> m_shownLines; // as loaded (none for a new return)
};

// "SALES RETURN ENTRY": the older sales return, registered and opened as "r".
class OlderSalesReturnForm : public FRMPRRAD
{
    Q_OBJECT
public:
    static constexpr const char* Name = "r";
    OlderSalesReturnForm();
};

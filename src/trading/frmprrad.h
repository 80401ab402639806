#pragma once

#include "common/billload.h"
#include "platform/forms/form.h"
#include "trading/counter_screen.h"
#include "trading/older_return.h"

#include <memory>

class EntryGrid;
class GridPickSearch;
class PickList;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// "PURCHASE RETURN ENTRY": the older purchase return. The sales return `r` is the same
// screen configured by its ReturnKind (tables, ledger word and sides, heading, the print
// question, DELETE shown).
class FRMPRRAD : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMPRRAD";
    FRMPRRAD();

    QLineEdit* TXTKOT;
    QLineEdit* txtdt;
    QLineEdit* txtname;
    QListWidget* wlist;
    EntryGrid* MF2;
    QLineEdit* Text2;
    QListWidget* List1;
    QLineEdit* TXTDISP;
    QLineEdit* TXTTXP;
    QLabel* lbltot;
    QLabel* LBLDISAMT;
    QLabel* LBLSVAMT;
    QLabel* LBLNETAMT;
    QPushButton* Command5; // DELETE
    QPushButton* Command4; // EXIT
    QPushButton* Command2; // REPRINT

    enum Col { ITEM, QTY, RATE, AMOUNT, TAX };

protected:
    explicit FRMPRRAD(const trading::older::ReturnKind& kind);
    void Form_Load() override;

private:
    void build();
    void wireGrid();
    void fillLists();
    void CLEAR_FIELDS();
    void BILLGEON();
    void TOTCAL();
    void SUNCAL();
    void SAVE();
    void deleteReturn();
    bool PRT();
    void ROWDEL();
    bool load(qint64 number);
    void show(const trading::older::OlderReturn& r);
    void takeParty();
    void takeItem(const QString& name);
    bool quantityEntered(int row);
    bool unsavedLines() const;
    trading::older::OlderReturn gathered() const;

    const trading::older::ReturnKind& m_kind;
    billload::ShownDocument m_doc;
    std::unique_ptr<counterscreen::NumberBox> m_number;
    PickList* m_party = nullptr;
    GridPickSearch* m_items = nullptr;
    trading::older::LineTotals m_totals;
    trading::older::Footer m_footer;
    trading::older::OlderReturn m_printed; // the return last saved or loaded
    QList<trading::older::ReturnLine> m_shownLines; // as loaded (none for a new return)
    QString m_itemTyped, m_itemKept;
    int m_itemLastMatch = 0;
    bool m_filling = false;
};

// "SALES RETURN ENTRY".
class r : public FRMPRRAD
{
    Q_OBJECT
public:
    static constexpr const char* Name = "r";
    r();
};

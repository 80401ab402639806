#pragma once

#include "hospital/ipd/ward_rates.h"
#include "platform/forms/form.h"

#include <QList>

class EntryGrid;
class GridPickSearch;
class PickList;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// "CHARGE DETAILS": the charge rates of one ward at a time. The ward is typed or picked
// in the ward box; its stored lines load into the grid, where charges and categories
// are picked from their lists and the other cells typed; SAVE replaces the ward's rows.
class FRMNM : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMNM";
    FRMNM();

    enum Col { FEENAME, MARK, AMOUNT, FEEMODE, CATEGORY };
    static constexpr int Lines = 599;

    QLineEdit* TXTNAME;
    QListWidget* wlist;
    QListWidget* List1;
    QListWidget* List2;
    EntryGrid* MF2;
    QLineEdit* Text2;
    QLabel* lbltot;
    QPushButton* Command1;
    QPushButton* Command2;

    // The grid's rows down to the last filled one, as the save takes them.
    QList<hospital::WardRate> rates() const;

    void SAVE();
    void CLEAR_FIELDS1();
    void TOTCAL();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    // True when the form may close: nothing changed since the last load or save, or
    // the clerk answered Yes to the quit question.
    bool mayQuit();
    void wireGrid();
    bool ROWCH(int row);
    bool typing(int row, int column, const QString& text);
    bool gridEnter(int row, int column);
    bool editorKey(QKeyEvent* e, int row, int column);
    void pick(int column, bool fromList);
    void loadWard(bool fromList);
    void showRates(const QList<hospital::WardRate>& rows);
    // The grid as the last load or save left it.
    QList<QStringList> m_shown;

    PickList* m_ward = nullptr;
    GridPickSearch* m_charges = nullptr;
    GridPickSearch* m_categories = nullptr;
    money::Paise m_total;
};

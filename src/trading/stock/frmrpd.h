#pragma once

#include "platform/forms/form.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class PickList;

// "STOCK STATUS": the chooser of the stock reports' items. Each button shows the options
// form FRMST_RP for its kind ("ALL ITEM", "GROUP", "BRAND", "PRODUCT"); Esc closes.
class FRMRPD : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMRPD";
    FRMRPD();

    QPushButton *Command1, *Command2, *Command3, *Command4;

protected:
    void Form_Activate() override;
};

// The stock report options: the group, brand or item name taken from its pick list by
// type-ahead (hidden for "ALL ITEM"), whether items without stock are listed, the unit,
// whether values are shown and the stock mark. Every activation puts the defaults back
// ("N", "MAIN UNIT", "N", "Y"). OK hands the options to the reports and shows the stock
// statement FRMSTOCK, or FRMSTOCKV when values are asked for ("Y" or "y"). Esc asks
// "DO WANT TO QUIT ".
class FRMST_RP : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMST_RP";
    FRMST_RP();

    QLabel* LBLHD1;
    QLineEdit *txtname, *TXT_ST_ZERO, *TXTUN, *TXTSTV, *txt_pd_ty;
    QListWidget *wlist, *ULIST;
    QPushButton* Command1;

protected:
    void Form_Load() override;
    void Form_Shown() override { m_kind = handOver().kind; }
    void Form_Activate() override;

private:
    void fill_fields();
    void takeName(bool fromList);
    void ok();
    bool ES_CALL2();

    // The kind of the button that opened the options last.
    QString m_kind;
    PickList* m_names = nullptr;
    PickList* m_units = nullptr;
};

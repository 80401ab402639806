#pragma once

#include <QString>
#include <array>
#include <vector>

// The trading bill on a screen, as plain values: the item grid's rows with their
// working lines, the bill-sundry grid's rows with their type and effect, and the
// header. The purchase bill and its returns are configurations of one screen over this
// value; the pop-ups and prints read and write it, never widgets. Its numbers are read
// from the texts once (bill_lines), and the totals and the save work from those.
namespace trading {

constexpr int ItemRows = 104;
constexpr int SundryRows = 104;

// The item grid's columns (column 0 holds the row number).
enum ItemColumn { Description = 1, Qty = 2, Unit = 3, Rate = 4, Amount = 5, Igst = 6, Serial = 7, Cgst = 8, Sgst = 9 };
constexpr int ItemColumns = 10;

// The bill-sundry grid's columns.
enum SundryColumn { SundryName = 1, SundryAt = 2, SundryPercent = 3, SundryAmount = 4 };
constexpr int SundryColumns = 5;

// One working line (the fields of WorkLines), kept as the texts the grid and the
// pop-ups write. UNIT_2ND is the field 2ND_UNIT.
struct WorkLine
{
    int SL = 0;
    QString ICODE, ITEM, QTY, BFD_RATE, AFD_RATE, AMOUNT, IST_UNIT, UNIT_2ND, SDISP, DIS_AMT, TAXP, TAX_AMT,
        STOCK_IST, STOCK_2ND, CNVF, CNVF_TY, PR_EX_TX, PR_EX_TX_AMT, QTY_2ND, RATE_2ND_UN, RAFD_2ND_UN, CGST_RATE,
        CGST_AMOUNT, SGST_RATE, SGST_AMOUNT, IGST_RATE, IGST_AMOUNT, HSN_CODE, P_SL_NO;

    bool operator==(const WorkLine&) const = default;
};

// A row of the item grid: its cell texts (index = column) and its working line.
struct ItemRow
{
    std::array<QString, ItemColumns> cell;
    WorkLine line;

    // A row the save stores: its description is filled.
    bool described() const { return !cell[Description].trimmed().isEmpty(); }
    bool operator==(const ItemRow&) const = default;
};

// A row of the bill-sundry grid: its cell texts and what its master row said. Every
// row keeps its own type and effect, whichever row it stands on.
struct SundryRow
{
    std::array<QString, SundryColumns> cell;
    QString SUN_NAME, SUN_TYPE, SUN_EF, SUN_PER, SUN_AMT;

    bool named() const { return !cell[SundryName].trimmed().isEmpty(); }
    bool operator==(const SundryRow&) const = default;
};

// What the sundry grid's column after "@" shows for a sundry of that effect (its
// master's su_EF): "%" for a percentage sundry, nothing for an absolute one or a row with
// no sundry. It is worked out from the effect, never typed: the pick shows it, a reload
// shows it again and the store writes it so.
inline QString sundryMark(const QString& effect)
{
    const QString e = effect.trimmed();
    return e.isEmpty() || e.compare(QLatin1String("Absolute"), Qt::CaseInsensitive) == 0 ? QString()
                                                                                          : QStringLiteral("%");
}

// The chosen party: name, address and the contact and tax values kept for the save and
// the print. Setting the party another way empties every value first.
struct Party
{
    QString name, add1, add2, add3;
    QString PartyTel, PartyFax, PartyMobile, PartyEmail, PartyLst, PartyCst, PartyTin;

    bool operator==(const Party&) const = default;
};

struct TradingBill
{
    QString taxClass; // the bill's tax class, as picked on the screen
    Party party;
    std::vector<ItemRow> items = std::vector<ItemRow>(ItemRows);
    std::vector<SundryRow> sundries = std::vector<SundryRow>(SundryRows);

    bool operator==(const TradingBill&) const = default;
};

// A bill taxed with IGST alone: its class begins with exactly "IGST".
inline bool isIgst(const QString& taxType) { return taxType.left(4) == QLatin1String("IGST"); }
// A GST bill's class: it begins with "IGST", or with "SGST" or "CGST" for the pair of
// state and central tax; the invoice's title and tax note and the registers go by it.
inline bool isGstClass(const QString& taxType)
{
    const QString head = taxType.left(4);
    return head == QLatin1String("IGST") || head == QLatin1String("SGST") || head == QLatin1String("CGST");
}

} // namespace trading

#pragma once

// A trading bill's print as the report engine lays it out: the texts of every page, and
// the figures a reader of the page checks against each other and against the stored rows.
#include "common/firm/appstate.h"
#include "common/printout/namedreport.h"
#include "platform/report/pagemodel.h"

#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>

namespace printedpage {

inline report::PageModel laidOut(const namedreport::Request& printed)
{
    const auto laid = namedreport::pages(printed, app().Rpt);
    EXPECT_TRUE(laid.ok()) << laid.error().toStdString();
    return laid.ok() ? *laid : report::PageModel{};
}

// Every text of every page, in order, each with the control that put it there.
inline QStringList texts(const report::PageModel& laid)
{
    QStringList all;
    for (const report::Page& page : laid.pages)
        for (const report::PageItem& i : page.items)
            if (i.kind == report::PageItem::Text)
                all << i.control + QLatin1Char('=') + i.text;
    return all;
}

// The texts a control put on any page, in page order.
inline QStringList of(const report::PageModel& laid, const QString& control)
{
    QStringList found;
    for (const report::Page& page : laid.pages)
        found << page.textsOf(control);
    return found;
}

// The text that follows the first text `caption` on the pages (a summary line's amount
// stands next after its caption).
inline QString after(const report::PageModel& laid, const QString& caption)
{
    const QStringList all = texts(laid);
    for (int i = 0; i + 1 < all.size(); ++i)
        if (all[i].section(QLatin1Char('='), 1) == caption)
            return all[i + 1].section(QLatin1Char('='), 1);
    return QString();
}

// A printed or stored figure to two decimals, its grouping, a leading blank and a unit
// after it dropped: "1,250.00", " 400.00", "3.00 PCS" and "1250" compare alike.
inline QString figure(const QString& text)
{
    return QString::number(QString(text).trimmed().remove(QLatin1Char(',')).section(QLatin1Char(' '), 0, 0).toDouble(), 'f', 2);
}

// The columns of the stored rows the IGST invoice is checked against.
inline const QStringList LineColumns{"SL", "ITEM", "QTY", "DAfd_rate", "AMOUNT", "TAX"};
inline const QStringList TotalsColumns{"GROSS", "NET_AMOUNT", "PAYMENT", "DUES", "DTX1_AMT", "DTX2_AMT", "DTX3_AMT", "DTX4_AMT"};

// The IGST invoice's pages against the bill's stored rows (LineColumns, TotalsColumns):
// every item row printed is a stored line (serial, item, quantity, rate, amount, IGST
// rate) and every stored line is printed; the items total is the lines' sum and GROSS;
// the IGST total is the lines' taxes and the stored slabs'; NET AMOUNT is the stored net
// to the rupee and the words say it; Payment and Dues are the stored ones.
inline void expectStoredFigures(const report::PageModel& laid, const QList<QStringList>& lines,
                                const QStringList& totals, const QString& words)
{
    const QStringList sl = of(laid, "Text2"), item = of(laid, "Text3"), qty = of(laid, "Text7"),
                      rate = of(laid, "Text9"), amount = of(laid, "Text6"), igst = of(laid, "Text11"),
                      tax = of(laid, "Text10");
    QList<QStringList> printed;
    double sum = 0, taxSum = 0;
    for (int i = 0; i < sl.size(); ++i) {
        if (sl[i].isEmpty())
            continue;
        printed << QStringList{sl[i], item.value(i), figure(qty.value(i)), figure(rate.value(i)), figure(amount.value(i)),
                               figure(igst.value(i))};
        sum += figure(amount.value(i)).toDouble();
        taxSum += figure(tax.value(i)).toDouble();
    }
    QList<QStringList> stored;
    for (const QStringList& l : lines)
        stored << QStringList{l[0], l[1], figure(l[2]), figure(l[3]), figure(l[4]), figure(l[5])};
    EXPECT_EQ(printed, stored);
    const QString itemsTotal = of(laid, "LBLSBV").value(0);
    EXPECT_EQ(figure(itemsTotal), figure(totals[0]));
    EXPECT_EQ(figure(itemsTotal), QString::number(sum, 'f', 2));
    double slabs = 0;
    for (int k = 4; k < 8; ++k)
        slabs += totals[k].toDouble();
    const QString taxTotal = of(laid, "LBL_TX_CGST_V").value(0);
    EXPECT_EQ(figure(taxTotal), QString::number(slabs, 'f', 2));
    EXPECT_EQ(figure(taxTotal), QString::number(taxSum, 'f', 2));
    // The summary lines stand in the footer's places, a caption and its amount each.
    QStringList captions, amounts;
    for (int n = 1; n <= 8; ++n) {
        captions << of(laid, QStringLiteral("LBLSUND%1").arg(n)).value(0);
        amounts << of(laid, QStringLiteral("LBLSUND%1%1").arg(n)).value(0);
    }
    const auto amountOf = [&](const char* caption) { return figure(amounts.value(captions.indexOf(caption))); };
    EXPECT_EQ(amountOf("NET AMOUNT"), QString::number(std::floor(totals[1].toDouble() + 0.5), 'f', 2));
    EXPECT_EQ(of(laid, "lblnump"), QStringList{words});
    EXPECT_EQ(amountOf("Payment"), figure(totals[2]));
    EXPECT_EQ(amountOf("Dues"), figure(totals[3]));
}

} // namespace printedpage

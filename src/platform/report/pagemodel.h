#pragma once

#include "platform/report/layout.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

// Laid-out pages: what a report run puts where, in twips from the paper's top left.
// Drawing reads only this, and tests inspect it.
namespace report {

struct PageItem
{
    enum Kind { Text, Line, Box, Image };
    Kind kind = Text;
    QString control; // the control it came from
    QRect rect;      // a line runs from rect's top left to its bottom right
    QString text;    // the text shown; an image's path
    Font font;
    Align align = Align::Left;
    QString color; // a text's colour, "#RRGGBB"; empty: black
    // The lines a text is drawn in, each within the rect's width, all within its height:
    // a growing text's, and a text that does not fit its box at its own size (drawn
    // smaller, down to half its size). Empty for a text that fits its box as it is.
    QStringList lines;
};

struct Page
{
    QList<PageItem> items;

    // The items a control put on this page, in order.
    QList<PageItem> itemsOf(const QString& control) const
    {
        QList<PageItem> found;
        for (const PageItem& i : items)
            if (i.control == control)
                found.append(i);
        return found;
    }
    QStringList textsOf(const QString& control) const
    {
        QStringList texts;
        for (const PageItem& i : itemsOf(control))
            texts.append(i.text);
        return texts;
    }
};

struct PageModel
{
    // What the pages print ("OPD BILL"): a window or a file that shows them is named so.
    // Empty: the name the caller gives.
    QString title;
    QSize paper; // twips, in the report's orientation
    bool landscape = false;
    QList<Page> pages;
};

} // namespace report

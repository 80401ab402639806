/*
 * Turns the numeric settings in a PrinterDetails into the finished text lines of a listing.
 * printerSettingsLines builds the list in display order and gets its wording from the file-local
 * helpers, which map one code each. Nothing is kept between calls, and a code without a wording of
 * its own still yields text, so the list has the same length for every printer.
 */
#include "settings/printer_details_text.h"

namespace {

// 2 is also the number PRINTER2 requests as NewOrientation, so the two must stay in step.
QString orientationText(int v)
{
    switch (v) {
    case 1: return QStringLiteral("PORTRAIT");
    case 2: return QStringLiteral("LANDSCAPE");
    default: return QStringLiteral("UNDEFINED");
    }
}

QString qualityText(int v)
{
    switch (v) {
    case -4: return QStringLiteral("HIGH");
    case -3: return QStringLiteral("MEDIUM");
    case -2: return QStringLiteral("LOW");
    case -1: return QStringLiteral("DRAFT");
    // Only -4 to -1 are named levels; any other number is shown as a resolution, so 600 gives "600
    // dpi".
    default: return QString::number(v) + QStringLiteral(" dpi");
    }
}

QString trueTypeText(int v)
{
    switch (v) {
    case 1: return QStringLiteral("TrueType fonts as graphics");
    case 2: return QStringLiteral("Downloads TrueType fonts as soft fonts");
    case 3: return QStringLiteral("Substitute device fonts for TrueType fonts");
    default: return QStringLiteral("UNDEFINED");
    }
}

QString colorText(int v)
{
    switch (v) {
    case 1: return QStringLiteral("MONOCHROME");
    case 2: return QStringLiteral("COLOR");
    default: return QStringLiteral("UNDEFINED");
    }
}

QString collateText(const PrinterDetails& d)
{
    // The support flag decides first: without it d.collate is not looked at, whatever it holds.
    if (!d.collateSupported)
        return QStringLiteral("Collating is unsupported");
    switch (d.collate) {
    case 0: return QStringLiteral("Collating is supported, but turned off");
    case 1: return QStringLiteral("Collating is supported and turned on");
    // Any other value is reported as it stands, in the manner of the duplex line.
    default: return QStringLiteral("Collating is set to undefined value of ") + QString::number(d.collate);
    }
}

QString duplexText(const PrinterDetails& d)
{
    if (!d.duplexSupported)
        return QStringLiteral("Duplex is unsupported");
    switch (d.duplex) {
    case 1: return QStringLiteral("Duplex is supported, but turned off (1)");
    case 2: return QStringLiteral("Duplex is set to VERTICAL (2)");
    case 3: return QStringLiteral("Duplex is set to HORIZONTAL (3)");
    default: return QStringLiteral("Duplex is set to undefined value of ") + QString::number(d.duplex);
    }
}

} // namespace

QStringList printerSettingsLines(const PrinterDetails& d)
{
    // StripNulls shortens its argument in place and d is const, so it works on a copy.
    QString name = d.deviceName;
    // collateText and duplexText return whole sentences, so they get no label here. A scale of 0
    // reads NONE, while 100 reads 100.
    return {
        QStringLiteral("Printer Name: ") + StripNulls(name),
        QStringLiteral("Orientation: ") + orientationText(d.orientation),
        QStringLiteral("Print Quality: ") + qualityText(d.printQuality),
        QStringLiteral("TrueType Option: ") + trueTypeText(d.trueTypeOption),
        QStringLiteral("Color or Monochrome: ") + colorText(d.color),
        QStringLiteral("Scale Factor: ") + (d.scale == 0 ? QStringLiteral("NONE") : QString::number(d.scale)),
        collateText(d),
        duplexText(d),
        QStringLiteral("Y Resolution: ") + QString::number(d.yResolution) + QStringLiteral(" dpi"),
        QStringLiteral("Copies: ") + QString::number(d.copies),
    };
}

QString StripNulls(QString& text)
{
    const int nul = text.indexOf(QChar(0));
    // With no NUL, indexOf gives -1 and text stays whole; a NUL at 0 empties it.
    if (nul >= 0)
        text.truncate(nul);
    // Only the returned copy is trimmed: the caller's text keeps its outer blanks.
    return text.trimmed();
}

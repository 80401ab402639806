#pragma once

#include "common/form/keys/controls.h"
#include "platform/forms/form.h"

#include <QColor>
#include <QDate>
#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <functional>
#include <optional>
#include <utility>

class DateBox;
class FieldChain;
class QLabel;
class QPushButton;

// The period dialog: one or two date boxes with their labels and an OK button, the
// load's dates, the date-box keys and the check and hand-over at OK, configured per
// dialog. Each dialog is its own form class (opened by name) made from this one.
//
// Keys: Enter in a date box passes only a real date (and, with yearCheck, one inside
// the working year; an end not before the start), then moves
// on; Enter on OK clicks it; Esc leaves the dialog where configured.
// OK (Command1_Click): with endEmpty set, an empty box is refused; then each box is
// checked as Enter checks it (a refusal keeps the focus in its box); then accepted()
// runs, and the report the target names for the caller tag handed over when the dialog
// was last shown is shown, handed the dates as configured.
class PeriodDialog : public Form
{
    Q_OBJECT
public:
    static inline const QColor BackColour{128, 128, 255};
    static constexpr const char* EndBeforeStart = "END DATE MUST BE >= STARTING DATE";

    struct DateField
    {
        const char* labelName;
        QString caption;
        QRectF label;
        const char* boxName;
        QRectF box;
    };
    // The dates a load puts into the boxes: the start default and today; today in the
    // only box; or an emptied start box and the end box as it was.
    enum class Start { Defaults, Today, EmptyStart };
    // What OK hands the report: nothing, both dates (from, to), or the last box's (to),
    // each the date its box names.
    enum class Keep { Nothing, Period, End };

    struct Config
    {
        QString caption;
        Kind kind = Kind::TopLevel;
        // Invalid: the window's own colour.
        QColor back = BackColour;
        // Twips; an empty size is not set.
        QSizeF size;
        // Each activation: position, and size when not empty.
        std::optional<QRectF> place;
        DateField from;
        // None for a one-date dialog.
        std::optional<DateField> to;
        QRectF ok;
        QFont labelFont = controls::sansSerif(8.25, true);
        // Labels in the window's 3D-light colour.
        bool lightLabels = true;
        // Not set when equal to QFont().
        QFont boxFont;
        // The focus starts on OK, which comes first in the tab order.
        bool okFirst = false;
        Start start = Start::Defaults;
        bool yearCheck = true;
        // A period never ends before it starts.
        bool endNotBeforeStart = true;
        bool escapeLeaves = false;
        // The message for an empty end box at OK; empty for no check of empty boxes.
        QString endEmpty;
        Keep keep = Keep::Nothing;
        // The report for the caller tag; an empty name shows nothing.
        std::function<QString(CallerTag tag)> target;
    };

    DateBox* txtdt1;
    // nullptr in a one-date dialog.
    DateBox* TXTDT2;
    QPushButton* Command1;

    // The start of a report period: the working year's first day when the setting
    // D_FY_DT is exactly "Y", else today.
    QDate startDefault() const;
    // The two box texts of the period dialog of that name as they stand (the end empty
    // in a one-date dialog). Reading them loads the dialog, hidden, with its start-up
    // dates when it is not loaded; both are empty when no such dialog is built.
    static std::pair<QString, QString> boxTexts(const QString& dialogName);

protected:
    PeriodDialog(const char* name, Config config);

    QLabel* fromLabel() const { return m_fromLabel; }
    QLabel* toLabel() const { return m_toLabel; }
    FieldChain* dateKeys() const { return m_keys; }
    const Config& config() const { return m_config; }

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Shown() override;

    virtual void Command1_Click();
    // After the checks, before the target is shown.
    virtual void accepted(CallerTag tag) {}
    // What the report shown for the caller tag is handed: the tag itself, so that a
    // report shared by several tags knows which one asked, unless a dialog says more.
    virtual HandOver targetHandOver(CallerTag tag) const { return HandOver{.caller = tag}; }

    // True when the end box's date lies before the start box's, or the start is no date.
    bool endBeforeStart() const;

    // The keyboard on the dialog's first entry box (OK where configured first), at the
    // load and at every showing; a dialog with a box before the dates names it.
    virtual void focusFirst();

private:
    bool datesFilled();
    bool endEnter();
    void escape();

    Config m_config;
    // The caller tag handed over when the dialog was last shown: what other forms do
    // while the dialog waits does not change which report it opens.
    CallerTag m_tag{};
    QLabel* m_fromLabel;
    QLabel* m_toLabel = nullptr;
    FieldChain* m_keys;
};

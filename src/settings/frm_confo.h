#pragma once

#include "common/form/checks/readguard.h"
#include "common/firm/rptsettings.h"
#include "platform/forms/form.h"

#include <QHash>

class FieldChain;
class QGroupBox;
class QLineEdit;
class QPushButton;

// The configuration screen: print layout, logo placement, letterhead, discharge
// headings, switches and the screen size. Load reads the settings row into the
// program-wide settings and shows them; UPDATE writes the boxes into both settings
// tables and, once they are saved, into the program-wide settings, so a change
// applies to the next print or the next form that loads.
class FRM_CONFO : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRM_CONFO";
    FRM_CONFO();

    // A settings box by its name (TXT_TP_M ...); nullptr for an unknown name.
    QLineEdit* box(const QString& name) const { return m_boxes.value(name); }

    QGroupBox* Frame1; // "logo alignment"
    QGroupBox* Frame2; // "DISCHARGE DETAILS"
    QPushButton* Command7; // UPDATE

    void UPDATE();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    // A refused setting: its message, the boxes it reads and the boxes that show the
    // value in use again after it.
    struct Refusal
    {
        QString message;
        QStringList reads, reset;
    };
    // The pairs of margins that leave no room on the smallest page; `texts` holds each
    // box's figure as its message names it.
    static QList<Refusal> marginsWithoutRoom(const RptSettings& rpt, const QHash<QString, QString>& texts);
    // Every box taken into the settings; what is refused, in the order UPDATE says it.
    QList<Refusal> readBoxes(RptSettings& rpt, ScreenSize& screen) const;
    // What Enter in the box of the screen's setting `index` refuses: its own reading,
    // then each pair of margins it is in.
    QStringList enterRefusals(int index) const;
    void buildBoxes();
    void fillBoxes();

    QHash<QString, QLineEdit*> m_boxes;
    FieldChain* m_chain = nullptr;
    // The settings as the screen opened: the save writes what they showed.
    ReadGuard m_read = ReadGuard::of(QStringLiteral("THE SETTINGS"));
};

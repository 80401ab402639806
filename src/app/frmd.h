#pragma once

#include "app/shellaction.h"
#include "platform/forms/form.h"

#include <QHash>
#include <vector>

class QLabel;
class PictureButton;

// One picture button of the desktop: its control name, its face text, where it stands
// and what a click does.
struct DesktopButton
{
    const char* name;
    const char* label;
    bool right;     // right-hand column
    int top;        // twips
    int tabOrder;   // 1 takes the focus first
    ShellAction action;
};

// The desktop: a child window of the main window with the firm's name, an address
// line, the product title, the year's label and fifteen picture buttons in two
// columns that open the daily screens. It has no load step and reads no database.
class FRMD : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMD";
    FRMD();

    // Start-up's fill: picture, firm name, address line, product title, year label.
    void fill();

    // The buttons in creation order; the quit button has no action of its own.
    static const std::vector<DesktopButton>& buttons();

    // A button by its control name ("Command7").
    PictureButton* button(const QString& name) const { return m_buttons.value(name); }

    QLabel* img1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* LABEL3;
    QLabel* LBLFY;

    // Twips.
    static constexpr int LeftColumn = 360;
    static constexpr int RightColumnDesign = 11280;
    static constexpr int RightColumn = 16800;

protected:
    void Form_Activate() override;
    bool event(QEvent* e) override;

private:
    void buildButtons();
    void quit();

    QHash<QString, PictureButton*> m_buttons;
    bool m_activatedBefore = false;
};

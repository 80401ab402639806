#pragma once

#include "masters/masterform.h"
#include "masters/trading/sundry_store.h"

#include <QLatin1String>
#include <cstdint>
#include <span>

class PickList;
class QButtonGroup;
class QKeyEvent;
class QListWidget;
class QRadioButton;

// The bill sundry master "MM": the year's bill sundries (SUBM) with type, effect and
// default value, each set by keys (the effect follows the value on the Enter chain). Opened by F3 in a GST trading bill, its SAVE hands the new sundry back
// to that bill and closes; otherwise it stays open for the next sundry.
class FRMSUBA : public MasterForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMSUBA";
    FRMSUBA();

    QLabel* Label4;
    QLineEdit* txtsnd_ty;
    QLabel* Label5;
    QLineEdit* TXTSNDAMT;
    QListWidget* LISTSUND;
    QGroupBox* Frame2;
    QRadioButton* Option1; // "Absolute"
    QRadioButton* Option2; // "Percentage"

    // The chosen effect: "Absolute", "Percentage", or what a pick brought.
    QString SUEF;

    // The trading bills that open this master with F3, by the word they hand it:
    // a save hands the new sundry back to the bill.
    struct HandBack
    {
        CallerTag tag;
        const char* form;
    };
    static std::span<const HandBack> handBacks();

protected:
    void onLoad() override;
    void wireKeys() override;

private:
    // The procedures the template binds: the pick's values, the clearing, the checks,
    // and the hand-back that follows a save.
    void fillFields(const masters::search::Found& found);
    void clearFields();
    void clearAfterCode();
    int checkFields();
    void afterSave();
    Result<masters::Sundry> sundry() const;
    void takeType();
    // A letter typed for the type: true when the letters so far begin a type, else the
    // refusal is shown.
    bool typeLetter(const QString& letter);
    // The effect options by keys.
    QRadioButton* chosenEffect() const;
    void chooseEffect(QRadioButton* option);
    bool effectKey(QKeyEvent* e);
    // A stored sundry into the boxes and the options (the code box aside).
    void showSundry(const masters::Sundry& s);
    void handBack(const QString& billForm);

    // The type box: a type is chosen from LISTSUND, never typed.
    PickList* m_types = nullptr;
    // The letters typed for the type since the list opened.
    QString m_typedType;
};

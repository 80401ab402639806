#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>

class QKeyEvent;
class QLineEdit;
class QListWidget;

// A box with a pick list under it: the one type-ahead and pick mechanism of the
// screens, configured per use.
//
// Typing (Typing::Match): the box shows only the typed text. A character is added to
// it and the list shows; the first entry (from firstMatchRow on) that begins with the
// typed text without trailing blanks, letter case ignored, becomes the list's selection.
// A character that no entry continues stays in the text, so the clerk sees what was
// typed; the list keeps the entry `refusal` names as its starting point for Down. Enter
// on a typed text takes only an entry the text matches: a text that matches none is
// refused with `notFound` naming it, the keyboard staying in the box, and the highlighted
// entry is never taken in its place. A text the program put in the box (a taken entry,
// a held or loaded value) is replaced by the next character typed: a search always
// starts from the clerk's own keys. Backspace takes a character off. Down moves towards the
// list as `down` says.
// Typing::OpensList: any character or Backspace opens the list instead; an entry is
// chosen, never typed. Typing::OpensListWhenEmpty: any key in the empty box opens the
// list; a box with text is edited freely.
//
// Enter on a text the program put in the box takes the entry the box shows: the list's
// selection goes to the entry of that very text, or to none when no entry is it, so
// what a list was left on for another document never replaces a loaded value.
//
// Enter in the empty box opens the list on its first entry: every time, or only the
// first time (the list-open flag goes from 0 to -1, and Enter then does the `enter`
// action). Enter in a box with text runs `enter`; Enter in the list runs `take`.
// Opening moves the focus into the list when `openMovesIn` is set and the list has
// entries.
// The first entry, from `from` on, whose text begins with the typed text without its
// trailing blanks, letter case ignored; -1 when none does.
int firstStartingWith(const QListWidget* list, const QString& typed, int from = 0);
// The first entry, from `from` on, that holds the typed text without its trailing
// blanks anywhere, letter case ignored; -1 when none does. Typed blanks alone match
// the first entry that is not empty.
int firstContaining(const QListWidget* list, const QString& typed, int from = 0);

// How a typed text matches a list entry: at the entry's start, or anywhere in it.
enum class PickMatch { Prefix, Anywhere };
int firstMatch(const QListWidget* list, const QString& typed, int from, PickMatch how);

class PickList : public QObject
{
public:
    enum class Typing { Match, OpensList, OpensListWhenEmpty };
    // What a character that no entry continues leaves selected, Esc among them. The
    // text stays as typed whatever the kind (Esc adds nothing to it), for it is the
    // clerk's work until Enter refuses it by name: the kinds differ only in the entry
    // they select.
    enum class Refusal {
        // The last match stays selected.
        DropCharacter,
        // The first entry is selected.
        BackToMatch,
        // The last match is selected again.
        BackToMatchKeepsSelection,
        // The last match is selected again.
        CutToTrimmedLength,
        // The list's first entry is selected.
        CutToTrimmedLengthOnFirst,
    };
    enum class Down {
        None,
        // Selects the entry after the last match; moves into a shown list.
        AfterLastMatch,
        // A hidden list is shown on its first entry; a shown one selects its second
        // entry and takes the focus.
        FirstThenSecond,
        // A shown list selects the entry after the last match and takes the focus; a
        // hidden one is shown where it stands, on its first entry, the focus staying.
        AfterLastMatchOrShowFirst,
        // The list shows with its second entry selected and takes the focus.
        Second,
    };
    // Enter on an empty box. Opens: the list shows, every time. OpensOnce: the first
    // Enter shows the list, the next runs `enter` (which takes the entry shown current).
    // TakesFirst: the list shows on its first entry and `enter` runs at once. GoesOn: a
    // box that may stay empty runs `enter` at once, the list not shown and no entry taken.
    enum class EmptyEnter { Opens, OpensOnce, TakesFirst, GoesOn };

    struct Options
    {
        Typing typing = Typing::Match;
        int firstMatchRow = 0;
        PickMatch match = PickMatch::Prefix;
        Refusal refusal = Refusal::DropCharacter;
        // Backspace: false takes the last character off (blanks alone become nothing);
        // true takes the typed text without its outer blanks, less its last character.
        bool backspaceTrims = false;
        // With backspaceTrims: the length is counted without the outer blanks, but the
        // cut keeps the text's leading blanks (" ab" becomes " ").
        bool backspaceKeepsLeadingBlanks = false;
        // A match counts as the list opened: Enter in the emptied box then runs `enter`.
        bool matchOpens = false;
        // A typed character (not Backspace) sets the list-open flag back to 0, so that
        // Enter in the emptied box opens the list again.
        bool typingClearsOpened = false;
        Down down = Down::AfterLastMatch;
        EmptyEnter emptyEnter = EmptyEnter::OpensOnce;
        bool openMovesIn = false;
        // Enter turns the box white before anything else.
        bool enterWhitens = true;
        // Showing the typed text turns the box white; false keeps the box's colour.
        bool typedWhitens = true;
        // Where the list goes when typing (or Down) and when Enter shows it, in twips
        // below the box's top; negative leaves the list where it stands.
        int belowOnTyping = -1;
        int belowOnEnter = -1;
        // After a key, and after every change the screen makes through the pick (a text
        // set, a match, the flag, a reset): a screen that keeps what the pick holds beyond
        // the form (a doctor every doctor box shows) copies it out here.
        std::function<void(const PickList&)> changed;
        // While it returns true the box is a plain box (a name typed freely, not picked):
        // every key but Enter and Esc is the box's own, and the typed text follows the box.
        std::function<bool()> typesFreely;
        // Enter in the box once the empty-box rule did not apply.
        std::function<void()> enter;
        // Enter in the list.
        std::function<void()> take;
        // Esc in the box with no list of this pick in sight (a leave question): an Esc over
        // the open list only closes it. Returns whether the form is still open; the Esc
        // then shows the list as a character no entry begins with does, the typed text
        // kept whole. Without it Esc is left to the form.
        std::function<bool()> escape;
        // Esc over the list this pick opened closes the list alone, the keys staying in the
        // box; off where the box's own Esc takes the entry shown.
        bool escapeClosesList = true;
        // A typed text no entry begins with that the screen takes all the same, as it
        // stands (a doctor written with his serial number before his name); no entry is
        // then selected, so the highlighted one never replaces it.
        std::function<bool(const QString& typed)> takesAsTyped = {};
        // The screen's not-found text, shown before the refused text as typed.
        QString notFound = QStringLiteral("NOT FOUND");
        // The screen's own words for a typed text its list leaves out on purpose (an
        // account of a kind the box does not take), said in place of the not-found
        // text; empty for a text it has no words for.
        std::function<QString(const QString& typed)> notListed = {};
        // Said after the refusal while the list offers no entry at all: where its entries
        // are added (a new database has none).
        QString whereAdded = {};
    };

    PickList(QLineEdit* box, QListWidget* list, Options options);

    // The typed text and the box together (Typing::Match), caret at the end, white
    // unless the box keeps its colour.
    void setText(const QString& text);
    void clear() { setText(QString()); }
    QString typed() const { return m_typed; }
    // The typed text as it last matched an entry.
    QString matched() const { return m_matched; }
    void clearMatch();
    // The typed text counts as the last match, found at `row` (a stored value shown):
    // a refused character goes back to it and Down goes on after it.
    void markMatched(int row);
    // The list-open flag: 0 until Enter on the empty box opened the list, then -1.
    int16_t opened() const { return m_opened; }
    void setOpened(int16_t opened);
    // The row of the last entry a typed text matched.
    int lastMatch() const { return m_lastMatch; }
    // True once an entry was taken by Enter in the list.
    bool takenFromList() const { return m_takenFromList; }
    // True while the box holds the clerk's own keys that no Enter has taken: neither an
    // entry nor a value the program put there (a loaded document's, a taken entry).
    bool typedNotTaken() const { return !m_typed.trimmed().isEmpty() && m_typed == m_keyed; }
    // A new document: nothing typed or matched, the list not yet opened, the last match
    // the first entry; the box (Typing::Match) shows the empty text.
    void reset();

    // What the pick holds between keys, for a screen that keeps it beyond the form.
    struct Held
    {
        QString typed, matched;
        int16_t opened = 0;
    };
    Held held() const { return {m_typed, m_matched, m_opened}; }
    // Holds `h` again, the box showing its typed text as setText does.
    void hold(const Held& h);

    // Shows the list on its first entry that is not blank (moving in as configured).
    void open(int below = -1);
    // Shows the list, placed `below` twips under the box's top when not negative.
    void showList(int below = -1);
    void hideList();
    // The box typed into and the list it picks from.
    QLineEdit* box() const { return m_box; }
    QListWidget* list() const { return m_list; }

private:
    bool m_listShown = false; // the list is in sight because this pick showed it
    bool freely() const;
    bool boxKey(QKeyEvent* e);
    bool escapeClosesList(QKeyEvent* e);
    void enter();
    void type(const QString& c);
    // A text no entry continues shown as typed, the list on the entry `refusal` names.
    void showRefused();
    // Enter on a typed text: the entry it matches is selected; false (after the
    // refusal) when it matches none.
    bool selectMatch();
    // Enter on a text the program put in the box (a loaded document's, a taken entry):
    // the list's selection becomes the entry the box shows, or none, so that the entry
    // last highlighted for another document is never taken in its place.
    void selectShown();
    void backspace();
    void down();
    void showTyped();
    void selectRow(int row);

    QLineEdit* m_box;
    QListWidget* m_list;
    Options m_options;
    void changed();

    QString m_typed;
    QString m_matched;
    int16_t m_opened = 0;
    int m_lastMatch = 0;
    bool m_takenFromList = false;
    // The typed text as the clerk's last key left it: a typed text that differs was put
    // there by the program, and the next character typed replaces it.
    QString m_keyed;
};

// The refusal of a typed text no entry of a pick list matches; while `list` offers no
// entry but blanks, `whereAdded` follows on a line of its own.
QString notInList(const QString& notFound, const QString& typed);
QString notInList(const QString& notFound, const QString& typed, const QListWidget* list, const QString& whereAdded);

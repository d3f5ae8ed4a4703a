#pragma once
// The logic behind the settings dialog: how stored option texts are shown by
// its controls, the small display rules of its tabs, and the four save steps.
// The window only collects its controls' values into the structs below.

#include <QImage>
#include <QSize>
#include <QString>
#include <array>
#include <functional>

struct AppContext;
class SettingKey;
class QWidget;

namespace SettingsModel {

// Where a save step puts each key: the store and its in-memory copy, one key
// right after the other (AppContext::writeOption in the program). The key
// table gives each key its section.
using OptionWriter = std::function<void(const SettingKey &key, const QString &value)>;
OptionWriter ContextWriter(AppContext &ctx);

// A tick as it is stored: "0" or "1".
QString TickText(bool ticked);

// The value label beside a margin scroll bar: "+10", "+0", "-3", and its
// text colour (0x00BBGGRR): light cyan for 0 and above, light orange below.
QString MarginText(int millimetres);
quint32 MarginColour(int millimetres);

// Colours of one sex: the text colour and the background are a pair; a
// colour button may not make both members of its pair the same.
int PairPartner(int colourIndex);
// True when `chosen` equals the colour stored in `otherStored`, whichever
// form ("&H00FFFFC0&" or 16777152) that text has.
bool SameColour(quint32 chosen, const QString &otherStored);

// The boy/girl preview rows show either pattern of a row, so a stored
// OptClm2 / OptClm22 shows as "1" (odd-numbered seats female) or "0".
QString ClmShown(const QString &stored);
// A click on preview seat `seat` (0..7) makes that seat female; the row's
// setting becomes "0" (male first) for odd seats and "1" for even ones.
QString ClmAfterClick(int seat);

// Where the preview of the two front rows stands inside its frame (twips).
struct PreviewGeometry {
    int deskTop;
    int dotsTop;
    int firstRowTop;
    int secondRowTop;
    std::array<int, 8> seatLeft; // the same for both rows
};
PreviewGeometry PreviewGeometryFor(const QString &optView);

// A small picture of a main-window colour scheme (0..3): its background
// gradient with the title lettering in its two colours.
QImage SchemeThumbnail(int scheme, QSize size);

// Tab "環境設定１": Check1(0..14).
struct GeneralTabValues {
    std::array<bool, 15> ticks{};
};
void SaveGeneralTab(const GeneralTabValues &v, int currentTab, const OptionWriter &write);

// Tab "環境設定２".
struct DisplayTabValues {
    QString scheme;               // WorkScheme
    int keta = 0;                 // WorkKeta
    int editChoice = 0;           // WorkEditChoice
    QString editPath;             // WorkEditPath
    bool wait = false;            // Check2
    QString waitTimeText;         // the count label
    int wsize = 0;                // WorkWsize
    std::array<QString, 10> koma; // WorkKoma
};
// Applies the scheme or the picture to the main window at once and stores
// the tab's keys. Returns false when it stopped because no picture editor is
// named (the message has been shown; the editor keys and those after them
// are not stored).
bool SaveDisplayTab(AppContext &ctx, const DisplayTabValues &v, QWidget *parent, const OptionWriter &write);

// Tab "初期設定".
struct SeatingTabValues {
    std::array<QString, 4> hcol; // WorkHCol
    bool clm1 = false;           // Check3
    QString clm2;                // WorkClm2
    QString clm22;               // WorkClm22
    bool arr = false;            // Check4
    int arr2 = 0;                // WorkArr2
    bool kyo = false;            // Check5
    int kyo2 = 0;                // WorkKyo2
};
void SaveSeatingTab(const SeatingTabValues &v, const OptionWriter &write);

// Tab "印刷詳細設定".
struct PrintTabValues {
    std::array<bool, 9> newPrn{};   // Check6(0..8)
    int topMargin = 0;              // VScroll1(0)
    int leftMargin = 0;             // VScroll1(1)
    std::array<bool, 7> noLine{};   // Check7
    std::array<bool, 8> noRow{};    // Check8
    std::array<int, 12> noZaseki{}; // VScroll2
};
void SavePrintTab(const PrintTabValues &v, const OptionWriter &write);

} // namespace SettingsModel

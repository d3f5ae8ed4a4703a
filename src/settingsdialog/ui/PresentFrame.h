#pragma once
// The settings dialog's frame " 発表画面 " on its countdown tab: whether the
// presentation view opens right after the countdown, whether its names come
// one desk at a time, in which order and at what pace, and the screen it
// fills.

#include "settings/PresentOptions.h"
#include "settingsdialog/ui/SettingsWidgets.h"

class ArrowScrollBar;
class QCheckBox;
class QComboBox;
class QLabel;

class PresentFrame : public CaptionFrame {
    Q_OBJECT
public:
    explicit PresentFrame(QWidget *parent);

    // Shows the options as they are in memory.
    void load(const Settings &options);
    // What the controls say now.
    Present::Options values() const;

    QCheckBox *afterRun() const { return check9_; }
    QCheckBox *reveal() const { return check10_; }
    QComboBox *order() const { return combo1_; }
    ArrowScrollBar *pace() const { return upDown2_; }
    QLabel *paceLabel() const { return label8_; }
    QComboBox *screen() const { return combo2_; }

private:
    void enableReveal();

    QCheckBox *check9_ = nullptr;  // ｶｳﾝﾄﾀﾞｳﾝ後に表示
    QCheckBox *check10_ = nullptr; // 1席ずつ
    QLabel *label8_ = nullptr;     // the pace, in seconds
    ArrowScrollBar *upDown2_ = nullptr;
    QComboBox *combo1_ = nullptr; // the order
    QComboBox *combo2_ = nullptr; // the screen
};

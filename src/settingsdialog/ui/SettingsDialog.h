/*
 * Keeps the working values of a four-tab options dialog next to pointers to the controls that show
 * them, so an edit stays inside the object until a save. Each tab has its own build method and its
 * own method returning that tab's values as a struct. The control pointers start as null, so a tab
 * has to be built before code follows the pointers that belong to it.
 */
#pragma once
#include "settingsdialog/SettingsDialogModel.h"

#include <QDialog>
#include <array>

// Names are enough here because the class holds only pointers and a reference to these types; code
// that uses their members needs the full headers.
struct AppContext;
class ArrowScrollBar;
class ClickLabel;
class PresentFrame;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

// The settings dialog SETTEI: four tabs of options, saved by OK (all tabs)
// or Apply (the tab in front). It reads and writes the in-memory options of
// the state and the settings store; nothing is saved when it is closed by
// Cancel or by its frame.
class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    // The context is held by reference, so it must outlive the dialog. A parent, when given,
    // deletes the dialog along with itself.
    explicit SettingsDialog(AppContext &ctx, QWidget *parent = nullptr);

    int currentTab() const;

    // The working values the tabs edit until they are saved.
    QString workScheme() const { return workScheme_; }
    int workKeta() const { return workKeta_; }
    int workEditChoice() const { return workEditChoice_; }
    QString workEditPath() const { return workEditPath_; }
    int workWsize() const { return workWsize_; }
    // The index is not checked: n must be 0 to 9 here and 0 to 3 for workHCol.
    QString workKoma(int n) const { return workKoma_[n]; }
    QString workHCol(int n) const { return workHCol_[n]; }
    QString workClm2() const { return workClm2_; }
    QString workClm22() const { return workClm22_; }
    int workArr2() const { return workArr2_; }
    int workKyo2() const { return workKyo2_; }

private:
    void buildGeneralTab(QWidget *tab);
    void buildDisplayTab(QWidget *tab);
    void buildSeatingTab(QWidget *tab);
    void buildPrintTab(QWidget *tab);
    QWidget *addTab(const QString &caption);
    void load();

    void okClicked();
    void applyClicked();
    void helpClicked();
    bool saveTab(int tab);
    bool saveDisplayTab();

    // These four return their structs by value, so a result does not follow later edits in the
    // dialog.
    SettingsModel::GeneralTabValues generalValues() const;
    SettingsModel::DisplayTabValues displayValues() const;
    SettingsModel::SeatingTabValues seatingValues() const;
    SettingsModel::PrintTabValues printValues() const;

    void chooseScheme(int n);
    void chooseBackgroundPicture();
    void chooseEditChoice(int n);
    void chooseEditor();
    void chooseCountdownPicture(int n);
    void countdownTicked(bool on);
    void chooseColour(int n);
    void showPreviewLabelColours();
    void showPreviewRows();
    void placePreview();
    void previewClicked(int row, int seat);
    void printSwitchChanged();
    void showMargin(int k);

    AppContext &ctx_;
    // Members are initialised in the order they are declared, so ctx_ is already bound when this
    // one is set up.
    SettingsModel::OptionWriter write_;
    // No destructor is declared and the control pointers are raw, so the controls are freed
    // through their Qt parents; one created without a parent would leak.
    QTabWidget *tabs_ = nullptr;

    // Tab "環境設定１".
    std::array<QCheckBox *, 15> check1_{};
    // Tab "環境設定２".
    std::array<QRadioButton *, 5> option1_{};
    std::array<ClickLabel *, 4> image1_{};
    QPushButton *command2_ = nullptr;
    std::array<QRadioButton *, 3> option2_{};
    QCheckBox *check2_ = nullptr;
    ArrowScrollBar *upDown1_ = nullptr;
    QLabel *label2_ = nullptr;
    std::array<QRadioButton *, 4> option3_{};
    std::array<QPushButton *, 10> command3_{};
    std::array<QRadioButton *, 2> option4_{};
    QPushButton *command4_ = nullptr;
    PresentFrame *present_ = nullptr; // " 発表画面 "
    // Tab "初期設定".
    std::array<QLabel *, 2> label3_{};
    std::array<QPushButton *, 4> command5_{};
    QGroupBox *patternFrame_ = nullptr;
    QCheckBox *check3_ = nullptr;
    std::array<ClickLabel *, 8> label4_{};
    std::array<ClickLabel *, 8> label7_{};
    // Held apart from label7_, whose indexes end at 7, so a loop over that array does not reach
    // it.
    QLabel *dots_ = nullptr; // Label7(8)
    QLabel *desk_ = nullptr; // Label1(10)
    QCheckBox *check4_ = nullptr;
    std::array<QRadioButton *, 4> option5_{};
    QCheckBox *check5_ = nullptr;
    std::array<QRadioButton *, 4> option6_{};
    // Tab "印刷詳細設定".
    std::array<QCheckBox *, 9> check6_{};
    std::array<QLabel *, 2> label5_{};
    std::array<ArrowScrollBar *, 2> vscroll1_{};
    std::array<QCheckBox *, 7> check7_{};
    std::array<QCheckBox *, 8> check8_{};
    std::array<QLabel *, 12> label6_{};
    // Same length as label6_, so one index from 0 to 11 fits both arrays.
    std::array<ArrowScrollBar *, 12> vscroll2_{};

    // Working values.
    QString workScheme_;
    // Sixteen bits wide although the getter returns int: storing 40000 would read back as -25536.
    qint16 workKeta_ = 0;
    qint16 workEditChoice_ = 0;
    QString workEditPath_;
    qint16 workWsize_ = 0;
    std::array<QString, 10> workKoma_;
    std::array<QString, 4> workHCol_;
    QString workClm2_;
    QString workClm22_;
    qint16 workArr2_ = 0;
    qint16 workKyo2_ = 0;
};

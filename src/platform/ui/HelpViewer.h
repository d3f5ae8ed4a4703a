#pragma once
#include "app/Services.h"

// The program's own help window: an index with a keyword filter, a table of
// contents and one page per topic number.
class HelpViewer : public HelpService {
public:
    void ShowHelpIndex(QWidget *caller) override;
    void ShowHelpContents(QWidget *caller) override;
    void ShowHelpTopic(QWidget *caller, int topic) override;
    void ShowOldHelpSearch(QWidget *caller) override;
    void ShowOldHelpTopic(QWidget *caller, int topic) override;
};

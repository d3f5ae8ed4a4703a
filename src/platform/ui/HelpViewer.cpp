#include "platform/ui/HelpViewer.h"

// Placeholder until the help window lands.
void HelpViewer::ShowHelpIndex(QWidget *) {}
void HelpViewer::ShowHelpContents(QWidget *) {}
void HelpViewer::ShowHelpTopic(QWidget *, int) {}
void HelpViewer::ShowOldHelpSearch(QWidget *) {}
void HelpViewer::ShowOldHelpTopic(QWidget *, int) {}

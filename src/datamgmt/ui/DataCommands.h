#pragma once
// Data management: copy, rename, backup and delete of the data files.

struct AppContext;

void mnuFilesCopy(AppContext &ctx);
void mnuFilesRename(AppContext &ctx);
void mnuFilesBackup(AppContext &ctx);
void mnuFilesDelete(AppContext &ctx);

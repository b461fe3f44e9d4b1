// Inside the window library: the Qt file dialog behind a CFileDialog, made
// here so that tests can look at it without showing it.
#pragma once

#include <memory>

class CFileDialog;
class QFileDialog;
class QWidget;

// A Qt file dialog set up for `dialog` (mode, title, filters, default
// extension, first name), not yet shown.  Its icons and file types come
// from the names alone: it never opens a file it lists.
std::unique_ptr<QFileDialog> MakeFileDialogBox(const CFileDialog& dialog, QWidget* parent);

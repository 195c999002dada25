// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Windows' own file-open dialog, the Common Item Dialog, used directly. Qt's
// file dialog shows the same one, but when it closes it writes its history,
// last folder and view to HKCU\Software\QtProject\OrganizationDefaults: it
// asks QSettings for the native format by name, which on Windows is the
// registry whatever the default format, and QSettings::setPath moves files
// only.
#include "FileDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QWidget>

#include <string>

#include <windows.h>
#include <shobjidl.h>

namespace zorvix {
namespace {

// Holds one reference to a COM object, released at the end of its scope.
template <typename T>
class Held {
public:
    Held() = default;
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held()
    {
        if (p_)
            p_->Release();
    }
    T** put() { return &p_; }
    T* get() const { return p_; }
    T* operator->() const { return p_; }

private:
    T* p_ = nullptr;
};

// A Qt name filter, "Description (*.a *.b)", as Windows takes a file type:
// the text shown, and the patterns apart, separated by semicolons.
struct FileType {
    std::wstring shown;
    std::wstring patterns;
};

FileType fileType(const QString& filter)
{
    static const QRegularExpression qtFilter(QStringLiteral("\\(([^()]*)\\)\\s*$"));
    const QRegularExpressionMatch match = qtFilter.match(filter);
    const QString patterns =
        match.hasMatch() ? match.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts).join(QLatin1Char(';'))
                         : filter;
    return {filter.toStdWString(), patterns.toStdWString()};
}

// The dialog starts in a folder: the one of the file chosen before, else the
// current folder, where Qt's dialog starts when it has no folder of its own.
void startIn(IFileOpenDialog* dialog, const QString& selected)
{
    const QFileInfo chosen(selected);
    const QString folder = QDir::toNativeSeparators(selected.isEmpty() ? QDir::currentPath() : chosen.absolutePath());
    Held<IShellItem> item;
    if (SUCCEEDED(SHCreateItemFromParsingName(folder.toStdWString().c_str(), nullptr, IID_PPV_ARGS(item.put()))))
        dialog->SetFolder(item.get());
    if (!selected.isEmpty())
        dialog->SetFileName(chosen.fileName().toStdWString().c_str());
}

// Sets the dialog up, shows it, and gives the file chosen, or empty.
QString pick(IFileOpenDialog* dialog, QWidget* parent, const QString& title, const QString& filter,
             const QString& selected)
{
    FILEOPENDIALOGOPTIONS options = 0;
    dialog->GetOptions(&options);
    // Only a file that is there, by its path; the choice goes into no list
    // of recent documents, and the current folder stays.
    dialog->SetOptions(options | FOS_FILEMUSTEXIST | FOS_PATHMUSTEXIST | FOS_FORCEFILESYSTEM | FOS_DONTADDTORECENT |
                       FOS_NOCHANGEDIR);
    dialog->SetTitle(title.toStdWString().c_str());
    const FileType type = fileType(filter);
    const COMDLG_FILTERSPEC fileTypes{type.shown.c_str(), type.patterns.c_str()};
    dialog->SetFileTypes(1, &fileTypes);
    startIn(dialog, selected);

    // Modal to the main window, which Windows disables while it is up.
    const HWND owner = parent ? reinterpret_cast<HWND>(parent->window()->winId()) : nullptr;
    Held<IShellItem> result;
    PWSTR name = nullptr;
    if (dialog->Show(owner) != S_OK || FAILED(dialog->GetResult(result.put())) ||
        FAILED(result->GetDisplayName(SIGDN_FILESYSPATH, &name)))
        return {};
    const QString path = QString::fromWCharArray(name);
    CoTaskMemFree(name);
    return path;
}

} // namespace

QString chooseFileToOpen(QWidget* parent, const QString& title, const QString& filter, const QString& selected)
{
    // Qt's windows platform has made this thread a single-threaded apartment
    // already; this only counts one more use of it, given back below.
    const HRESULT apartment = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    QString path;
    {
        Held<IFileOpenDialog> dialog;
        if (SUCCEEDED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                                       IID_PPV_ARGS(dialog.put()))))
            path = pick(dialog.get(), parent, title, filter, selected);
    }
    if (SUCCEEDED(apartment))
        CoUninitialize();
    return path;
}

} // namespace zorvix

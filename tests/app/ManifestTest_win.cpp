// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The program's application manifest, as Windows reads it when it starts the
// program: the resource RT_MANIFEST number 1 of zorvix-launch.exe.
#include "QtPrinters.h"
#include "Version.h"

#include <QByteArray>
#include <QDir>
#include <QStringList>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <windows.h>

namespace {

// Reads the manifest resources out of the built program and checks what they declare. manifestsOf
// opens the program as data and returns the numbers of its manifests with a copy of the first
// one's bytes. The test parses those bytes into a flat list of elements and looks them up by
// namespace and name, so an element of the right name in the wrong namespace is not found.
const QString asmV1 = QStringLiteral("urn:schemas-microsoft-com:asm.v1");
const QString asmV3 = QStringLiteral("urn:schemas-microsoft-com:asm.v3");
const QString compatibility = QStringLiteral("urn:schemas-microsoft-com:compatibility.v1");
const QString windows10And11 = QStringLiteral("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}");

// One start tag, without its parent: the checks see which elements exist, not how they are nested.
struct Element {
    QString namespaceUri;
    QString name;
    QXmlStreamAttributes attributes;

    // A missing attribute gives an empty string, so comparing it with an expected value fails.
    QString attribute(const char* name) const { return attributes.value(name).toString(); }
};

// With error set, the other two stay empty. An empty first without an error means that number 1
// was not found or could not be loaded.
struct Manifests {
    QStringList numbers; // of every RT_MANIFEST resource, as text
    QByteArray first;    // the bytes of number 1
    QString error;       // why the program could not be read
};

// Called once for each manifest resource; found carries the address of the caller's list. A name
// with the value 1 is noted as "1", while a real string name is noted as its text.
BOOL CALLBACK noteName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found)
{
    auto* numbers = reinterpret_cast<QStringList*>(found);
    // A number is a name whose upper bits are zero (IS_INTRESOURCE).
    const quintptr number = reinterpret_cast<quintptr>(name);
    *numbers << (number >> 16 == 0 ? QString::number(number) : QString::fromWCharArray(name));
    // Goes on to the next resource. Stopping here would hide a second manifest from the count.
    return TRUE;
}

Manifests manifestsOf(const QString& program)
{
    Manifests m;
    // Loaded as data, the program is not run and its imports are not resolved.
    const HMODULE module = LoadLibraryExW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(program).utf16()),
                                          nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!module) {
        m.error = QStringLiteral("%1 could not be loaded: error %2").arg(program).arg(GetLastError());
        return m;
    }
    EnumResourceNamesW(module, RT_MANIFEST, noteName, reinterpret_cast<LONG_PTR>(&m.numbers));
    if (const HRSRC found = FindResourceW(module, CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST)) {
        const HGLOBAL loaded = LoadResource(module, found);
        const void* bytes = loaded ? LockResource(loaded) : nullptr;
        // The bytes lie inside the loaded module, so they must be copied before FreeLibrary takes
        // it away.
        if (bytes)
            m.first = QByteArray(static_cast<const char*>(bytes), qsizetype(SizeofResource(module, found)));
    }
    FreeLibrary(module);
    return m;
}

} // namespace

TEST(ApplicationManifest, RunsAsItsInvokerForWindows10And11AndLeavesScaleAndCodePageToOthers)
{
    const Manifests m = manifestsOf(QStringLiteral(LAUNCHER_PATH));
    ASSERT_TRUE(m.error.isEmpty()) << m.error.toStdString();
    EXPECT_EQ(m.numbers, QStringList{"1"}) << "one manifest, the one Windows reads at the start";
    ASSERT_FALSE(m.first.isEmpty()) << "no RT_MANIFEST resource number 1";

    std::vector<Element> elements;
    QXmlStreamReader xml(m.first);
    // The loop also ends at a parse error, so hasError must be checked before the list is trusted
    // to be whole. Elements come in document order, which makes the first one the root.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement)
            elements.push_back({xml.namespaceUri().toString(), xml.name().toString(), xml.attributes()});
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString() << "\n" << m.first.toStdString();
    ASSERT_FALSE(elements.empty());
    EXPECT_EQ(elements[0].namespaceUri, asmV1);
    EXPECT_EQ(elements[0].name, QStringLiteral("assembly"));
    EXPECT_EQ(elements[0].attribute("manifestVersion"), QStringLiteral("1.0"));

    // The result points into elements, which must not grow while these pointers are in use.
    const auto named = [&](const QString& uri, const QString& name) {
        std::vector<const Element*> found;
        for (const Element& e : elements)
            if (e.namespaceUri == uri && e.name == name)
                found.push_back(&e);
        return found;
    };
    const auto identity = named(asmV1, "assemblyIdentity");
    // Stops the test unless there is exactly one, which also makes the index 0 below valid.
    ASSERT_EQ(identity.size(), 1u);
    EXPECT_EQ(identity[0]->attribute("version"), QString::fromLatin1(zorvix::version::text));
    EXPECT_EQ(identity[0]->attribute("type"), QStringLiteral("win32"));
    EXPECT_EQ(identity[0]->attribute("processorArchitecture"), QStringLiteral("amd64"));

    const auto level = named(asmV3, "requestedExecutionLevel");
    ASSERT_EQ(level.size(), 1u) << m.first.toStdString();
    EXPECT_EQ(level[0]->attribute("level"), QStringLiteral("asInvoker"));
    EXPECT_EQ(level[0]->attribute("uiAccess"), QStringLiteral("false"));

    QStringList systems;
    for (const Element* os : named(compatibility, "supportedOS"))
        systems << os->attribute("Id");
    // The manifest may list several systems; this one must be among them. The letters of the
    // identifier may be in either case.
    EXPECT_TRUE(systems.contains(windows10And11, Qt::CaseInsensitive)) << systems.join(' ').toStdString();

    // Qt sets the awareness of the screen's scale at start-up, and the game
    // is given its line in the system's code page.
    for (const Element& e : elements)
        for (const char* left : {"dpiAware", "dpiAwareness", "activeCodePage"})
            EXPECT_NE(e.name, QString::fromLatin1(left)) << m.first.toStdString();
}

// The tests run on the Windows that the manifest names, as a player's
// launcher does: the suite's Wine prefixes say Windows 10
// (scripts/windows/test, tests/e2e/wine.py), as Wine would otherwise say 7.
TEST(ApplicationManifest, TheTestsRunOnTheWindowsItNames)
{
    using GetVersionCall = LONG(WINAPI*)(OSVERSIONINFOW*);
    // The system's own version, whatever this program's manifest says.
    const auto rtlGetVersion = reinterpret_cast<GetVersionCall>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion")));
    ASSERT_NE(rtlGetVersion, nullptr);
    OSVERSIONINFOW version{};
    version.dwOSVersionInfoSize = sizeof version;
    ASSERT_EQ(rtlGetVersion(&version), 0);
    EXPECT_EQ(version.dwMajorVersion, 10u);
    EXPECT_GE(version.dwBuildNumber, 10240u) << "Windows 10's first build is 10240";
}

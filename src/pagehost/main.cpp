#include "pagehost/FilePropertiesDlg.h"
#include "pagehost/PageLibrary.h"

#include <QApplication>
#include <QIcon>
#include <QPalette>

#include <iostream>
#include <string_view>

namespace
{
QString sLibraryPath()
{
    return QCoreApplication::applicationDirPath() + "/../lib/libKirrel.so";
}

void vRegister(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    CPageLibrary(sLibraryPath()).vRegister();
}

void vShowPages(int argc, char* argv[])
{
    const QApplication application(argc, argv);
    QApplication::setDesktopFileName("org.orvane.Kirrel");
    QApplication::setWindowIcon(QIcon::fromTheme("vantrel"));
    // A disabled field still shows a value, such as the name of a file's only sample, and must be easy to read.
    QPalette colors = QApplication::palette();
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        colors.setColor(QPalette::Disabled, role, QColor(0x90, 0x90, 0x90));
    QApplication::setPalette(colors);
    const CPageLibrary library(sLibraryPath());
    CFilePropertiesDlg(library, QApplication::arguments().mid(1)).exec();
}
} // namespace

int main(int argc, char* argv[])
try
{
    const std::string_view sFirst = argc > 1 ? argv[1] : "";
    if (sFirst == "--register" && argc == 2)
        vRegister(argc, argv);
    else if (!sFirst.empty() && !sFirst.starts_with("--"))
        vShowPages(argc, argv);
    else
    {
        const bool bAsked = sFirst == "--help";
        (bAsked ? std::cout : std::cerr) << "kirrel FILE        shows who measured a data file, and how\n"
                                            "kirrel --register  has your file manager offer this for data files\n";
        return bAsked ? 0 : 2;
    }
    return 0;
}
catch (const std::exception& error)
{
    std::cerr << "kirrel: " << error.what() << '\n';
    return 1;
}

#include "app/MainFrame.h"
#include "app/UVMethodDoc.h"
#include "libs/method/ProtectedMethods.h"
#include "support/app/RunningApp.h"
#include "support/files/NativeBytes.h"

#include <QListWidget>
#include <gmock/gmock.h>

namespace
{

struct SKind
{
    const char* szNewEntry;
    TemplateId id;
    QString sExtension;
    QString sQuestion;
    std::vector<SStep> change;
    std::vector<SStep> spoil; ///< Leaves an entry that the page refuses.
};

const SKind kMethod{"Q-8800/8800H Method",
                    TemplateId::Method,
                    ".uvm",
                    "Would you like to save the new method now?",
                    {Fill("Operator", "Ann")},
                    {Tab("Instrument"), Fill("Start Wavelength", "1")}};
const SKind kSampleTable{"Sample Table", TemplateId::SampleTable,
                         ".uvs",         "Would you like to save the new sample table now?",
                         {Press("Add")}, {Fill("First number", "-1")}};

struct EditorWindows : CRunningApp
{
    CEditorDoc& New(const SKind& kind)
    {
        analyst.Run(Command::New, Inspect([&](QWidget& dialog) {
                        auto* pList = dialog.findChild<QListWidget*>();
                        pList->setCurrentItem(pList->findItems(kind.szNewEntry, Qt::MatchExactly).at(0));
                    }),
                    Press("OK"));
        return dynamic_cast<CEditorDoc&>(*theApp().pGetTemplate(kind.id)->Documents().back());
    }

    static void vDo(CDocument& document, const std::vector<SStep>& steps)
    {
        for (const SStep& step : steps)
            step.act(*document.Views().front());
    }
};

struct EditorWindow : EditorWindows, testing::WithParamInterface<const SKind*>
{
    const SKind& kind = *GetParam();
    const QString sPath = TempPath("first" + kind.sExtension);
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Both, EditorWindow, testing::Values(&kMethod, &kSampleTable),
                         [](const auto& info) { return info.index == 0 ? "Method" : "SampleTable"; });

TEST_P(EditorWindow, AnUntouchedNewDocumentAsksToBeSaved)
{
    New(kind).SetModifiedFlag(false);
    Picture(MainFrame(), "new" + kind.sExtension);
    analyst.Run(Command::Close, ExpectMessage(kind.sQuestion, "Cancel"));
    analyst.Run(Command::Close, ExpectMessage(kind.sQuestion, "Yes"), Escape());
    analyst.Run(Command::Close, ExpectMessage(kind.sQuestion, "Yes"), ChooseFile(TempPath("a.txt")),
                ExpectMessage("File name:a.txt is not correct."));
    EXPECT_EQ(WindowTitles().size(), 1);
    EXPECT_FALSE(QFile::exists(TempPath("a.txt")));

    analyst.Run(Command::Close, ExpectMessage(kind.sQuestion, "No"));
    EXPECT_THAT(WindowTitles(), testing::IsEmpty());
}

TEST_P(EditorWindow, AChangeMarksTheDocumentAndSurvivesSaving)
{
    vWriteFile(sPath, "overwritten without a question");
    CEditorDoc& document = New(kind);
    analyst.Run(Command::Save, ChooseFile(sPath));
    EXPECT_THAT(WindowTitles(), testing::ElementsAre(sFileName(sPath)));
    EXPECT_FALSE(document.IsModified());
    const QByteArray untouched = Bytes(sPath);

    vDo(document, kind.change);
    EXPECT_TRUE(document.IsModified());
    analyst.Run(Command::Close, ExpectMessage("Save changes to first", "Yes"));
    EXPECT_NE(Bytes(sPath), untouched);

    CDocument* pReopened = analyst.Open(sPath);
    ASSERT_TRUE(pReopened);
    EXPECT_FALSE(pReopened->IsModified());
    EXPECT_EQ(pReopened->StoreBytes(), Bytes(sPath));
}

TEST_P(EditorWindow, AFailedWriteOrARefusingPageKeepsTheOldFile)
{
    CEditorDoc& document = New(kind);
    analyst.Run(Command::SaveAs, ChooseFile(sPath));
    const QByteArray before = Bytes(sPath);
    vDo(document, kind.change);

    FailWritesAfter(100);
    analyst.Run(Command::Save, ExpectMessage("Unable to write to " + sPath));
    analyst.Run(Command::SaveAs, ChooseFile(sPath), ExpectMessage("Unable to write to " + sPath));
    AllowWrites();
    analyst.Do([&] { EXPECT_FALSE(document.DoSave(TempPath("no folder/b" + kind.sExtension))); },
               ExpectMessage("Unable to write"));

    vDo(document, kind.spoil);
    analyst.Run(Command::SaveAs, ExpectMessage("between"));
    analyst.Do([&] { EXPECT_FALSE(document.DoSave(sPath)); }, ExpectMessage("between"));
    EXPECT_EQ(Bytes(sPath), before);
    EXPECT_TRUE(document.IsModified());
}

TEST_P(EditorWindow, APathHasAtMost255CharactersAndAnExtension)
{
    CEditorDoc& document = New(kind);
    const auto sOfLength = [&](int iLength) { return TempPath("a").leftJustified(iLength - 4, 'a') + kind.sExtension; };
    EXPECT_TRUE(document.DoSave(sOfLength(255)));
    for (const QString& sRefused : {sOfLength(256), TempPath("bare")})
        analyst.Do([&] { EXPECT_FALSE(document.DoSave(sRefused)); }, ExpectMessage("is over 255 characters"));
}

TEST_P(EditorWindow, ADamagedFileOpensNoWindow)
{
    QByteArray damaged = New(kind).StoreBytes();
    analyst.Run(Command::Close, ExpectMessage(kind.sQuestion, "No"));

    // Well formed, with a right checksum, but one switch has become a number.
    damaged[damaged.indexOf("AutoFile") > 0 ? damaged.indexOf("AutoFile") + 8 : damaged.indexOf("ConcRevision") + 12] =
        1;
    for (const QByteArray& bytes : {Resealed(damaged), QByteArray()})
    {
        vWriteFile(sPath, bytes);
        analyst.Do([&] { EXPECT_FALSE(theApp().pOpenDocument(kind.id, sPath)); },
                   ExpectMessage("Unexpected file format"));
    }
    EXPECT_THAT(WindowTitles(), testing::IsEmpty());
}

TEST_F(EditorWindows, ABuiltInMethodIsNeverWrittenAndClosesWithoutAQuestion)
{
    const QString sPath = QDir(sSolarPaintMethodFolder()).entryInfoList({"*.UVM"}).at(0).filePath();
    const QByteArray before = Bytes(sPath);
    vDo(*analyst.Open(sPath), kMethod.change);
    analyst.Run(Command::Save, ExpectMessage("cannot be written"));
    analyst.Run(Command::SaveAs, ChooseFile(sPath), ExpectMessage("cannot be written"));
    analyst.Run(Command::Close);
    EXPECT_THAT(WindowTitles(), testing::IsEmpty());
    EXPECT_EQ(Bytes(sPath), before);

    vDo(*analyst.Open(sPath), kMethod.change);
    analyst.Run(Command::SaveAs, ChooseFile(TempPath("mine.UVM")));
    CUVMethod copy;
    ASSERT_TRUE(copy.bLoadMethodFile(TempPath("mine.UVM")));
    EXPECT_EQ(copy.m_sOperator, "Ann");
    EXPECT_TRUE(copy.m_bSolarPaintScan);
}

TEST_F(EditorWindows, StartUpWarnsOfBuiltInMethodsThatCannotBeRead)
{
    QDir().mkpath(sGLPMethodFolder());
    vWriteFile(sGLPMethodFolder() + "/Noise.UVM", "damaged");
    analyst.Do([this] { vRestart(); }, ExpectMessage("Invalid GLP/GMP Method Files."));
}

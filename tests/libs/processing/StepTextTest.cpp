#include "libs/processing/StepText.h"

#include "framework/File.h"
#include "libs/processing/FilterSteps.h"
#include "libs/processing/ResultSteps.h"
#include "support/Analyst.h"

#include <gmock/gmock.h>

using std::make_shared;

namespace
{

QStringList Reread(const QStringList& texts, const SStepContext& context = {})
{
    return StoreSteps(RestoreSteps({texts}, context)).texts;
}

TEST(StepText, EveryStepIsWrittenInItsGrammarAndReadBack)
{
    const std::pair<CStepPtr, QString> cases[] = {
        {make_shared<CSGSmoothStep>(2, 9, 3), "Savitsky-Golay Smoothed, 3, 9, 2"},
        {make_shared<CMeanSmoothStep>(2, 7), "Mean Smoothed, 7, 2"},
        {make_shared<CMedianSmoothStep>(1, 5), "Median Smoothed, 5, 1"},
        {make_shared<CGaussianSmoothStep>(4, 3), "Gaussian Smoothed, 3, 4"},
        {make_shared<CDerivativeStep>(11, 2, 4), "Derivative, 2, 4, 11"},
        {make_shared<CSpectralArithmeticStep>("A", 0.5), "Spectral arithmetic, 0.5 * A"},
        {make_shared<CSpectralArithmeticStep>("A", "B", 2, 1, SpectralOperator::Minus),
         "Spectral arithmetic, 2 * A, minus, 1 * B"},
        {make_shared<CAreaCalcStep>(600, 400.5, SAreaResult{1, 2, 3, 0.1 + 0.2}, "nm", "Abs*nm", 3),
         "Area calculation result, 600, 400.5, 1, 2, 3, 0.30000000000000004, nm, Abs*nm"},
        {make_shared<CHalfBandwidthStep>(SHalfBandwidth{600, 400, 500, 24, {512, 0.5}, {488, 0.5}}, 1, "nm", "%T"),
         "Half bandwidth, 600, 400, 500, 24, 512, 488, 0.5, 1, nm, %T"},
        {make_shared<CHighAbsCorrectionStep>(SHighAbsSettings{40, true}), "High Abs Correction, 40, 1"},
        {make_shared<CStandardSpectrumStep>(500, 2.5, "nm"), "Normalized Spectrum, 500, 2.5, nm"},
    };
    for (const auto& [pStep, sText] : cases)
    {
        EXPECT_EQ(StoreSteps({pStep, make_shared<CIntegrationStep>(SPeakSettings{})}).texts, QStringList{sText});
        EXPECT_EQ(Reread({sText}), QStringList{sText});
    }
}

TEST(StepText, ReadingIsLenientButEndsAtATextThatIsCutShort)
{
    EXPECT_EQ(Reread({"Mean Smoothed", "Unheard of, 1", "MEAN smoothed,+7 points,x", "微分, 1, 2, 5",
                      "Derivative, 1, 2", "Median Smoothed, 5, 1"}),
              (QStringList{"Mean Smoothed, 7, 0", "Derivative, 1, 2, 5"}));
    EXPECT_EQ(Reread({"High Abs Correction, 101, 0", "Median Smoothed, 5, 1"}), QStringList{});
    EXPECT_EQ(Reread({"微分, 1, 2, 5", "Median Smoothed, 5, 1"}, {.bJapaneseNames = false}),
              QStringList{"Median Smoothed, 5, 1"});
    EXPECT_EQ(Reread({"面積計算結果, 1, 2, 3, 4, 5, 6, nm, Abs*nm"}, {.sAbsUnit = "O.D."}),
              QStringList{"Area calculation result, 1, 2, 3, 4, 5, 6, nm, O.D.*nm"});
}

TEST(StepText, OperandNamesCannotDisturbTheOperator)
{
    for (const QString& sName : {QString("surplus, 3*"), QString(300, 'x')})
    {
        const SStoredSteps stored = StoreSteps(
            {make_shared<CSpectralArithmeticStep>(sName, "ten times " + sName, 2, 0.25, SpectralOperator::DividedBy)});
        EXPECT_LE(stored.texts[0].size(), kMaxStepTextLength);

        const CProcessList steps = RestoreSteps(stored);
        const auto* pStep = pFindStep<CSpectralArithmeticStep>(steps);
        ASSERT_TRUE(pStep);
        EXPECT_EQ(pStep->m_eOperator, SpectralOperator::DividedBy);
        EXPECT_EQ(pStep->m_dFactor2, 0.25);
        EXPECT_EQ(pStep->m_sName1.left(50), sName.left(50));
    }
}

TEST(StepText, AnAverageTravelsBesideTheTextsAndComesBackFirst)
{
    const SStoredSteps stored =
        StoreSteps({make_shared<CCalcSpectrumStep>(CalcKind::Average, 700, 300, "nm", QStringList{"a, b", "c"}),
                    make_shared<CMeanSmoothStep>(1, 5)});
    EXPECT_EQ(stored.texts, QStringList{"Mean Smoothed, 5, 1"});

    const CProcessList steps = RestoreSteps(stored);
    ASSERT_EQ(steps.size(), 2U);
    EXPECT_EQ(steps[0]->GetSaveText(), "Averaged Spectrum, 700 - 300 nm, a, b, c");
}

TEST(StepText, AStepOrAHistoryBeyondWhatTheProgramWritesIsDamage)
{
    for (const char* pText : {"Mean Smoothed, 101, 100", "Gaussian Smoothed, 15, 20",
                              "Savitsky-Golay Smoothed, 4, 101, 100", "Derivative, 4, 4, 101"})
        EXPECT_EQ(Reread({pText}), QStringList{pText});
    for (const char* pText :
         {"Mean Smoothed, 103, 1", "Median Smoothed, 5, 101", "Gaussian Smoothed, 17, 1", "Gaussian Smoothed, 3, 21",
          "Savitsky-Golay Smoothed, 5, 7, 1", "Derivative, 5, 4, 7", "Derivative, 1, 5, 7", "Derivative, 1, 2, 103"})
        EXPECT_THROW(RestoreSteps({{"Mean Smoothed, 5, 1", pText}}), CArchiveException) << pText;

    QStringList history(kMostSteps, "Mean Smoothed, 101, 100");
    EXPECT_EQ(RestoreSteps({history}).size(), size_t(kMostSteps));
    history << "Mean Smoothed, 5, 1";
    EXPECT_THROW(RestoreSteps({history}), CArchiveException);
}

TEST(ProcessOptions, SavedValuesReturnAndImpossibleOnesDoNot)
{
    CSmoothOptions options;
    options.m_eFunction = SmoothFunction::Median;
    options.m_iPoints = 21;
    options.m_iOrder = 99;
    options.vSave();

    const CSmoothOptions read;
    EXPECT_EQ(read.m_eFunction, SmoothFunction::Median);
    EXPECT_EQ(read.m_iPoints, 21);
    EXPECT_EQ(read.m_iOrder, 3);
    EXPECT_EQ(CDerivativeOptions().m_iPoints, 7);
}

} // namespace

// The companies of a program folder: the list in Rprtdata.lst, a new company's folder and first
// files, and taking a company off the list while its folder and files stay.
#include <gtest/gtest.h>

#include "core/platform/FileError.h"
#include "core/settings/CompanyList.h"
#include "core/settings/SettingsFile.h"
#include "store/CompanyService.h"
#include "store/LandlordService.h"
#include "support/TempFolder.h"

using namespace kestrane;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> settingsLines(const std::vector<std::string>& companyList, const std::string& inUse) {
    std::vector<std::string> lines = {";Rprtdata.lst", "", "[Report]", "LastReportType=Income", "", "[Companies]"};
    for (int k = 1; k <= 9; ++k)
        lines.push_back("Company" + std::to_string(k) + "=" +
                        (static_cast<std::size_t>(k) <= companyList.size() ? companyList[static_cast<std::size_t>(k - 1)] + "\\" : ""));
    lines.push_back("DefaultCompany=" + inUse + "\\");
    return lines;
}

class Companies : public ::testing::Test {
protected:
    // Writes the settings, makes a folder for each listed code and points the store at the company
    // in use.
    void setUp(const std::vector<std::string>& companyList, const std::string& inUse) {
        SettingsFile(dir / "Rprtdata.lst").writeLines(settingsLines(companyList, inUse));
        for (const auto& code : companyList) fs::create_directory(dir / code);
        store.setDataFolder(inUse + "\\");
    }
    std::vector<std::string> lines() const { return SettingsFile(dir / "Rprtdata.lst").readLines(); }

    test::TempFolder dir;
    DataStore store{dir.path()};
    CompanyService companies{store};
};

TEST(CompanyList, PlacesFollowTheNumberedLinesAndEntriesSkipFreeOnes) {
    // Company2 is free and Company4 lacks the trailing backslash, so neither is among the entries.
    // Spaces around the Company5 line are tolerated.
    const std::vector<std::string> lines = {"Company1=MyBus\\", "Company2=", "Company3=Shop3\\", "Company4=Empty",
                                            "  Company5=Far\\  ", "DefaultCompany=MyBus\\"};
    // Places are indexed by the company number minus one and keep the free numbers as empty
    // strings.
    const auto places = companies::places(lines);
    EXPECT_EQ(places[0], "MyBus");
    EXPECT_EQ(places[1], "");
    EXPECT_EQ(places[2], "Shop3");
    EXPECT_EQ(places[4], "Far");
    EXPECT_EQ(companies::entries(lines), (std::vector<std::string>{"MyBus\\", "Shop3\\", "Far\\"}));
}

TEST(CompanyList, AFileWithoutTheNextCompanyLineGetsOneAfterTheLastCompanyLine) {
    // With no Company2 line, one is inserted after Company1 and before DefaultCompany.
    const std::vector<std::string> lines = {"[Companies]", "Company1=MyBus\\", "DefaultCompany=MyBus\\"};
    EXPECT_EQ(companies::withAdded(lines, "Shop2\\"),
              (std::vector<std::string>{"[Companies]", "Company1=MyBus\\", "Company2=Shop2\\", "DefaultCompany=MyBus\\"}));
}

TEST(CompanyList, CodesThatCannotNameAFolderBelowTheProgramFolderAreRefused) {
    // These are refused: blank or space-edged codes, dot names, separators, reserved characters, a
    // tab, a trailing dot, device names such as CON, Com1, lpt9 and nul.txt, "Łódź", and 31
    // characters.
    for (const std::string& code : std::vector<std::string>{"", "  ", " Shop", "Shop ", ".", "..", "../Shop", "a/b", "a\\b", "Shop:2", "Shop?",
                                   "Sh\"op", "Shop*", "a<b", "a|b", "Tab\there", "Shop.", "CON", "nul.txt", "Com1", "lpt9",
                                   "Łódź", std::string(31, 'x')})
        EXPECT_TRUE(companies::codeProblem(code).has_value()) << "'" << code << "'";
    // These pass: COM10, Console and 30 characters. "Café" passes although "Łódź" does not.
    for (const std::string& code : std::vector<std::string>{"Shop2", "My Shop", "Café", "Smith & Co.x", "COM10", "Console", std::string(30, 'x')})
        EXPECT_EQ(companies::codeProblem(code), std::nullopt) << code;
}

TEST_F(Companies, AddingShop2InAFreshFolderListsItAndGivesItTheFirstCompanysConfigurationAndEmptyFiles) {
    setUp({"MyBus"}, "MyBus");
    // Writes a configuration with a changed heading, so the new company's copy can be compared
    // byte for byte.
    LandlordRecord first = startingLandlord(store);
    first.HeadingName = "Harbour Lettings";
    LandlordService(store).write(first);
    const std::string firstBytes = test::readBytes(dir / "MyBus" / "landlord.dat");

    // Adding lists the code, makes it the default, switches the data folder, copies landlord.dat
    // and creates empty property and tenant files.
    const auto outcome = companies.add("Shop2");
    EXPECT_EQ(outcome.added, CompanyService::Added::Done);
    EXPECT_TRUE(outcome.landlordCopied);
    EXPECT_EQ(lines()[7], "Company2=Shop2\\");
    EXPECT_EQ(lines().back(), "DefaultCompany=Shop2\\");
    EXPECT_EQ(store.dataFolder(), "Shop2\\");
    EXPECT_EQ(test::readBytes(dir / "Shop2" / "landlord.dat"), firstBytes);
    EXPECT_EQ(fs::file_size(dir / "Shop2" / "Property.dat"), 0U);
    EXPECT_EQ(fs::file_size(dir / "Shop2" / "Tenant.dat"), 0U);

    // A third company fills "Company3=" and leaves the others' configurations as they were.
    const std::string secondBytes = test::readBytes(dir / "Shop2" / "landlord.dat");
    EXPECT_EQ(companies.add("Shop3").added, CompanyService::Added::Done);
    EXPECT_EQ(lines()[8], "Company3=Shop3\\");
    EXPECT_EQ(test::readBytes(dir / "MyBus" / "landlord.dat"), firstBytes);
    EXPECT_EQ(test::readBytes(dir / "Shop2" / "landlord.dat"), secondBytes);
    EXPECT_EQ(companies.codes(), (std::vector<std::string>{"MyBus", "Shop2", "Shop3"}));
}

TEST_F(Companies, AFirstCompanyWithoutAConfigurationGivesTheNewOneAStartingConfiguration) {
    // MyBus has no landlord.dat here, so nothing is copied and the new company reads the starting
    // sample configuration.
    setUp({"MyBus"}, "MyBus");
    const auto outcome = companies.add("Shop2");
    EXPECT_EQ(outcome.added, CompanyService::Added::Done);
    EXPECT_FALSE(outcome.landlordCopied);
    EXPECT_EQ(trimmed(LandlordService(store).read().HeadingName), "My Business Name (sample)");
}

TEST_F(Companies, AFolderInUseACodeOnTheListAFullListAndABadCodeChangeNothing) {
    setUp({"MyBus", "Shop2"}, "MyBus");
    fs::create_directory(dir / "Stock");
    test::writeBytes(dir / "Stock" / "Property.dat", "old");
    // Stock is a folder not on the list, holding a file. Shop2 is on the list but its folder is
    // gone.
    fs::remove(dir / "Shop2");  // listed, though its folder is gone
    const auto before = lines();
    struct Case {
        std::string code;
        CompanyService::Added added;
    };
    // Codes match case-insensitively, both against existing folders and against listed codes, even
    // when a listed folder is missing. Codes that are unsafe or empty are refused, and every
    // outcome carries a message.
    for (const Case& c : {Case{"Stock", CompanyService::Added::FolderInUse}, Case{"STOCK", CompanyService::Added::FolderInUse},
                          Case{"mybus", CompanyService::Added::FolderInUse}, Case{"shop2", CompanyService::Added::FolderInUse},
                          Case{"../Outside", CompanyService::Added::Refused}, Case{"", CompanyService::Added::Refused}}) {
        const auto outcome = companies.add(c.code);
        EXPECT_EQ(outcome.added, c.added) << c.code;
        EXPECT_FALSE(outcome.message.empty());
    }
    // No failed add touches the settings, Stock's file, anything outside the program folder or the
    // data folder in use.
    EXPECT_EQ(lines(), before);
    EXPECT_EQ(test::readBytes(dir / "Stock" / "Property.dat"), "old");
    EXPECT_FALSE(fs::exists(dir.path().parent_path() / "Outside"));
    EXPECT_EQ(store.dataFolder(), "MyBus\\");

    // With all nine numbers taken, a tenth company is refused and no folder is made for it.
    setUp({"C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9"}, "C1");
    const auto full = lines();
    EXPECT_EQ(companies.add("C10").added, CompanyService::Added::Full);
    EXPECT_EQ(companies.add("C10").message, "Maximum number of Companies exceeded ");
    EXPECT_EQ(lines(), full);
    EXPECT_FALSE(fs::exists(dir / "C10"));
}

TEST_F(Companies, ASettingsFileThatCannotBeWrittenLeavesNoFolderBehind) {
    setUp({"MyBus"}, "MyBus");
    const auto before = lines();
    // A folder named like the file's side copy makes the settings write fail. The add must throw
    // and leave neither a Shop2 folder nor changed settings.
    fs::create_directory(dir / "Rprtdata.lst.new");  // the file is written beside itself first
    EXPECT_THROW(companies.add("Shop2"), FileError);
    EXPECT_FALSE(fs::exists(dir / "Shop2"));
    EXPECT_EQ(lines(), before);
    EXPECT_EQ(store.dataFolder(), "MyBus\\");
}

TEST_F(Companies, RemovingTheThirdOfFiveMovesTheLaterOnesUpAndKeepsItsFolder) {
    setUp({"A", "B", "C", "D", "E"}, "C");
    test::writeBytes(dir / "C" / "History.dat", "ledger");
    EXPECT_EQ(companies.remove("C"), CompanyService::Removed::Done);
    const auto after = lines();
    // The later companies move up one number, Company5 becomes free and the default falls back to
    // the first company.
    EXPECT_EQ(std::vector<std::string>(after.begin() + 6, after.end()),
              (std::vector<std::string>{"Company1=A\\", "Company2=B\\", "Company3=D\\", "Company4=E\\", "Company5=", "Company6=",
                                        "Company7=", "Company8=", "Company9=", "DefaultCompany=A\\"}));
    EXPECT_EQ(store.dataFolder(), "C\\");  // until the windows are loaded afresh
    EXPECT_EQ(test::readBytes(dir / "C" / "History.dat"), "ledger");
    // Company5, index 4, is now free.
    EXPECT_EQ(companies.places()[4], "");

    // A company not in use goes without changing the one in use.
    companies.choose("D");
    // Removal matches case-insensitively and leaves the chosen company D as current. An unlisted
    // code reports NotListed.
    EXPECT_EQ(companies.remove("b"), CompanyService::Removed::Done);
    EXPECT_EQ(companies.codes(), (std::vector<std::string>{"A", "D", "E"}));
    EXPECT_EQ(companies.current(), "D");
    EXPECT_EQ(companies.remove("Z"), CompanyService::Removed::NotListed);
}

TEST_F(Companies, TheLastCompanyStays) {
    setUp({"MyBus"}, "MyBus");
    const auto before = lines();
    // Removing the only company is refused and the settings stay as they were.
    EXPECT_EQ(companies.remove("MyBus"), CompanyService::Removed::LastOne);
    EXPECT_EQ(lines(), before);
}

TEST_F(Companies, ChoosingRewritesOnlyTheDefaultLine) {
    setUp({"MyBus", "Shop2"}, "MyBus");
    auto expected = lines();
    expected.back() = "DefaultCompany=Shop2\\";
    // Choosing rewrites only the DefaultCompany line and leaves the store's data folder unchanged.
    companies.choose("Shop2");
    EXPECT_EQ(lines(), expected);
    EXPECT_EQ(store.dataFolder(), "MyBus\\");
    // listed matches case-insensitively and returns the code as it is spelled on the list.
    EXPECT_EQ(companies.listed("shop2"), "Shop2");
    EXPECT_EQ(companies.listed("Shop9"), std::nullopt);
}

}  // namespace

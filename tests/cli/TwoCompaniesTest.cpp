// Two companies of one program folder worked in turn, switched with `company use` and with
// `--company`: each company's folder and its backup end byte for byte as the same steps leave
// them in a program folder where the other company never existed.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "cli/CliProcess.h"
#include "support/TempFolder.h"

using kestrane::test::CliRun;
using kestrane::test::readBytes;
using kestrane::test::runCli;
using kestrane::test::TempFolder;
using kestrane::test::writeBytes;

namespace fs = std::filesystem;

namespace {

struct Company {
    std::string code;
    std::string tenants;     // Tenant.dat as JSON lines
    std::string properties;  // Property.dat as JSON lines
    std::string receipt;     // the arguments of its receipt
};

const Company myBus{
    "MyBus",
    R"({"TenantCode":"T1","TenantName":"Sam Lee"})" "\n" R"({"TenantCode":"T2","TenantName":"Ann Smith"})" "\n",
    R"({"PropertyId":"A1","PropertyName":"Harbour View","TenantCode":"T1","ChargeDesc":["","Rent","","","","",""],"ChargeAmount":[0,400,0,0,0,0,0]})"
    "\n"
    R"({"PropertyId":"A2","PropertyName":"Flat Two","TenantCode":"T2","ChargeDesc":["","Rent","Water","","","",""],"ChargeAmount":[0,300,25,0,0,0,0],"ChargeTaxPct":[0,0,10,0,0,0,0]})"
    "\n",
    "--property A1 --amount 400 --ref Cheque"};
const Company shop2{
    "Shop2",
    R"({"TenantCode":"S1","TenantName":"Zoë Brown"})" "\n",
    R"({"PropertyId":"B7","PropertyName":"Corner Shop","TenantCode":"S1","ChargeDesc":["","Rent","","","Keys","",""],"ChargeAmount":[0,950,0,0,20,0,0]})"
    "\n",
    "--property B7 --amount 500"};

// A company's steps, in order, each run on it by `select` ("" for the company in use, or
// "--company CODE ").
std::vector<std::string> steps(const Company& c) {
    return {"--today 2010-03-01 {}bill --mode update", "--today 2010-03-05 {}receipt " + c.receipt,
            "--today 2010-03-06 {}archive --through 1", "--today 2010-03-07 {}backup"};
}

std::string withSelect(std::string step, const std::string& select) {
    return step.replace(step.find("{}"), 2, select);
}

void run(const fs::path& program, const std::string& args) {
    const CliRun r = runCli(program, args);
    ASSERT_EQ(r.status, 0) << args << "\n" << r.both();
}

// Writes a record file of the program folder through `records-load`.
void load(const fs::path& program, const std::string& file, const std::string& json) {
    const fs::path input = program.parent_path() / (program.filename().string() + ".json");
    writeBytes(input, json);
    run(program, "records-load " + file + " <'" + input.string() + "'");
    fs::remove(input);
}

void loadData(const fs::path& program, const Company& c) {
    load(program, c.code + "/Tenant.dat", c.tenants);
    load(program, c.code + "/Property.dat", c.properties);
}

// Every file of the company's folder and of its backup sub-folder, with its bytes. The backup's
// copy of Rprtdata.lst is the program folder's settings, shared by the companies, and is left out.
std::map<std::string, std::string> companyFiles(const fs::path& program, const std::string& code) {
    std::map<std::string, std::string> files;
    for (const fs::path& top : {program / code, program / "Backup" / code}) {
        if (!fs::exists(top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(top)) {
            const std::string name = fs::relative(entry.path(), program).generic_string();
            if (entry.is_regular_file() && name != "Backup/" + code + "/Rprtdata.lst")
                files[name] = readBytes(entry.path());
        }
    }
    return files;
}

// The same steps in the program folder emptied and set up afresh to hold `c` alone. The folder
// is the same one, as its path is kept in the configuration.
std::map<std::string, std::string> alone(const fs::path& program, const Company& c) {
    for (const auto& entry : fs::directory_iterator(program)) fs::remove_all(entry.path());
    run(program, "--today 2010-03-01 init");
    if (c.code != "MyBus") {
        run(program, "company add " + c.code);
        run(program, "company remove MyBus");
        fs::remove_all(program / "MyBus");
    }
    loadData(program, c);
    for (const auto& step : steps(c)) run(program, withSelect(step, ""));
    return companyFiles(program, c.code);
}

}  // namespace

TEST(TwoCompanies, EachCompanyEndsAsItWouldAlone) {
    TempFolder dir;
    run(dir.path(), "--today 2010-03-01 init");
    loadData(dir.path(), myBus);
    run(dir.path(), "company add Shop2");
    loadData(dir.path(), shop2);

    // Step by step: one company in use through `company use`, the other through `--company`,
    // the two ways changing places at each step.
    const auto busSteps = steps(myBus), shopSteps = steps(shop2);
    for (std::size_t i = 0; i < busSteps.size(); ++i) {
        const bool busInUse = i % 2 == 0;
        run(dir.path(), std::string("company use ") + (busInUse ? "MyBus" : "Shop2"));
        run(dir.path(), withSelect(busSteps[i], busInUse ? "" : "--company MyBus "));
        run(dir.path(), withSelect(shopSteps[i], busInUse ? "--company Shop2 " : ""));
    }
    EXPECT_EQ(runCli(dir.path(), "company list").out, "  MyBus\n* Shop2\n");
    EXPECT_NE(readBytes(dir / "MyBus" / "History.dat").find("A2"), std::string::npos);
    EXPECT_EQ(readBytes(dir / "Shop2" / "History.dat").find("A2"), std::string::npos);

    const std::map<std::string, std::map<std::string, std::string>> kept = {
        {myBus.code, companyFiles(dir.path(), myBus.code)}, {shop2.code, companyFiles(dir.path(), shop2.code)}};
    for (const Company* c : {&myBus, &shop2}) {
        const auto& together = kept.at(c->code);
        const auto byItself = alone(dir.path(), *c);
        for (const char* name : {"/History.dat", "/history.old", "/Property.dat", "/landlord.dat"})
            EXPECT_TRUE(together.contains(c->code + name)) << c->code + name;
        EXPECT_TRUE(together.contains("Backup/" + c->code + "/History.dat")) << c->code;
        std::vector<std::string> names, aloneNames;
        for (const auto& [name, bytes] : together) names.push_back(name);
        for (const auto& [name, bytes] : byItself) aloneNames.push_back(name);
        EXPECT_EQ(names, aloneNames) << c->code;
        for (const auto& [name, bytes] : together) {
            const auto same = byItself.find(name);
            EXPECT_TRUE(same != byItself.end() && same->second == bytes) << name << " differs";
        }
    }
}

TEST(TwoCompanies, ANewCompanyGetsANewConfigurationWhenTheFirstHasNone) {
    TempFolder dir;
    run(dir.path(), "--today 2010-03-01 init");
    fs::remove(dir / "MyBus" / "landlord.dat");
    const CliRun added = runCli(dir.path(), "company add Shop2");
    EXPECT_EQ(added.status, 0) << added.both();
    EXPECT_NE(added.out.find("landlord.dat made as a new configuration"), std::string::npos) << added.out;
    EXPECT_TRUE(fs::exists(dir / "Shop2" / "landlord.dat"));
}

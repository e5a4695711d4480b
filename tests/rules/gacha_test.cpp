/*
 * Checks how prizes are drawn from chests and how spreadsheet feeds become the definitions for
 * such draws. Box builds a controller whose random rolls are scripted, so a test can follow a draw
 * roll by roll; a changed number or order of rolls inside the controller therefore breaks these
 * tests. The Sheets fixture serves made-up feeds from a local HTTP peer and lets the parsers fetch
 * them. The final test joins both halves, from sheets to a launched prize.
 */
#include "engine/core/error.h"
#include "engine/json/json.h"
#include "rules/authoring/sheet_parsers.h"
#include "rules/gacha/gacha_controller.h"
#include "tests/engine/support/http_peer.h"

#include <ctime>
#include <gmock/gmock.h>

namespace Velkaro::Core {
namespace {

using testing::ElementsAre;

/// A table "box" with these chests. Its generator gives the rolls in order, and then zeros.
GachaController Box(std::string_view chests, std::vector<int> rolls = {}) {
    // The generator counts its own calls, which is why the lambda is mutable. A scripted roll has
    // to be below the count asked for; max lets a count of 0 still receive the roll 0.
    GachaController gacha([rolls, next = std::size_t(0)](int count) mutable {
        const int roll = next < rolls.size() ? rolls[next++] : 0;
        EXPECT_LT(roll, std::max(count, 1));
        return roll;
    });
    gacha.SetDefinition(fmt::format(R"({{"categories": {{
        "coins": [{{"type": "RESOURCES", "json": "gold"}}],
        "tools": [{{"type": "ITEMS", "json": "%axe,saw"}}]}}, "gachas": {{"box": [{}]}}}})",
                                    chests));
    return gacha;
}

std::vector<std::string> Draw(const GachaController& gacha) {
    std::vector<std::string> prizes;
    // Keeping the parsed list in the loop's own variable keeps it alive while its items are
    // visited. A nullopt from Launch makes value() throw and so fails the test.
    for (const Json list = Json::Parse(gacha.Launch("box").value()); const Json& prize : list.Items())
        prizes.push_back(prize["value"].AsText() + " " + prize["json"].AsText());
    return prizes;
}

TEST(Gacha, ChoosesAChestByWeight) {
    const char* chests = R"({"id": "never", "weight": 0, "prizes": []}, {"id": "often", "weight": 3, "prizes": []},
                            {"id": "rarely", "weight": 1, "prizes": []})";
    // The weights 0, 3 and 1 add up to 4: rolls 0 to 2 fall to often and 3 to rarely. Roll 0 must
    // pass over the chest of weight 0.
    for (const auto& [roll, id] : {std::pair{0, "often"}, {2, "often"}, {3, "rarely"}})
        EXPECT_EQ(Box(chests, {roll}).GetRandomChest("box")->id, id);
    EXPECT_EQ(Box(chests).Launch("other"), std::nullopt);
    EXPECT_EQ(Box(R"({"weight": 0, "prizes": []})").Launch("box"), std::nullopt);
}

TEST(Gacha, AChestGivesTheSameEachTime) {
    const GachaController gacha =
        Box(R"({"weight": 1, "prizes": [{"category": "coins", "qty": 1, "force_qty": "5-9", "hightlight": true}]})");
    for (int time = 0; time < 2; ++time)
        EXPECT_EQ(gacha.Launch("box"),
                  R"([{"min":5,"max":9,"json":"gold","highlight":true,"value":5,"type":"RESOURCES"}])");
}

TEST(Gacha, RedrawsDuplicatesAndEndsALineAtTheFirstFailedRoll) {
    // The chest; then for each prize its chance, and for each try the prize, its alternative and its value.
    const GachaController gacha =
        Box(R"({"weight": 1, "prizes": [{"category": "tools", "qty": 9, "force_qty": "1", "probability": 0.5}]})",
            {0, 4999, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 5000});
    // Roll 4999 is just under 0.5 * 10000, so the first prize comes, as a saw. The second draws
    // the saw again, is redrawn and becomes the axe. The third meets 5000, which is no longer
    // under the limit, and that ends the line although 9 were asked for.
    EXPECT_THAT(Draw(gacha), ElementsAre("1 saw", "1 axe"));
}

TEST(Gacha, ForcesTheTotalFromTheLatestUniquePrizeBack) {
    const auto draw = [](int total, std::string_view category, std::vector<int> rolls) {
        return Draw(Box(fmt::format(R"({{"weight": 1, "force_total": {}, "force_total_columns": [0, 1, 7],
            "prizes": [{{"category": "{}", "qty": 2, "force_qty": "10-20"}}]}})",
                                    total, category),
                        rolls));
    };
    // Drawn are 10 axe and 12 saw, 22 in all. The 8 missing go to the saw, the later prize, which
    // just reaches its maximum of 20.
    EXPECT_THAT(draw(30, "tools", {0, 0, 0, 0, 0, 0, 0, 1, 2}), ElementsAre("10 axe", "20 saw"));
    // Drawn are 19 and 12, which is 6 too many. The saw can give up 2 before it meets its minimum
    // of 10, and the axe gives the other 4.
    EXPECT_THAT(draw(25, "tools", {0, 0, 0, 0, 9, 0, 0, 1, 2}), ElementsAre("15 axe", "10 saw"));
    // Gold is all there is to draw, so it comes twice. The first is raised from 10 to 18 to meet
    // the total by itself; the repeat stays at 10 and is left out of the sum.
    EXPECT_THAT(draw(18, "coins", {}), ElementsAre("18 gold", "10 gold"));
}

TEST(Gacha, SkipsLinesWithoutPrizesAndKeepsItsDefinitionOnAnError) {
    GachaController gacha = Box(R"({"weight": 1, "prizes": [{"category": "missing", "qty": 1},
        {"category": "coins", "qty": 1}, {"category": "tools", "qty": 1, "force_qty": "x"}]})");
    gacha.RemoveJsonFromCategoriesPrizes("gold");
    for (const char* bad :
         {"", "[]", R"({"categories": {"tools": []}, "gachas": {"box": [{"prizes": 3}]}})",
          R"({"categories": {}, "gachas": {"box": [{"prizes": [{"category": "tools", "qty": 2000000000}]}]}})"})
        EXPECT_THROW(gacha.SetDefinition(bad), ParseError) << bad;
    // The old definition is still in place, and so is the removal of gold. The quantity x cannot
    // be read as a number and counts as 0.
    EXPECT_THAT(Draw(gacha), ElementsAre("0 axe"));
}

class Sheets : public testing::Test {
protected:
    using Row = std::vector<std::pair<std::string, std::string>>;

    static std::string Path(int sheet) { return fmt::format("/feeds/list/book/{}/public/values", sheet); }

    void Serve(int sheet, const std::vector<Row>& rows) {
        Json feed;
        for (const Row& row : rows) {
            Json& entry = feed["feed"]["entry"].Add(Json::MakeObject({{"title", "not a column"}}));
            for (const auto& [column, text] : row)
                entry["gsx$" + column]["$t"] = text;
        }
        peer.Serve(Path(sheet), {feed.Dump()});
    }

    // The peer has to be declared before the service, whose initialiser asks it for its address.
    Testing::HttpPeer peer;
    SheetService service{peer.Url("")};
};

TEST_F(Sheets, ColumnsAreTypedByTheirPrefix) {
    Serve(1, {{{"title-text", "5$ façade"},
               {"key-id", "A"},
               {"int-n", "7"},
               {"int-bad", "x"},
               {"float-f", "0.5"},
               {"bool-yes", "SÍ"},
               {"bool-no", "no"},
               {"list-l", " a, b "},
               {"list-empty", ""},
               {"listfloat-g", "1.5,2.5"},
               {"matrixfloat-m", "[1.5,2.5],[3.5]"},
               {"ignorefield1", "x"},
               {"calc-more", "book,2"}}});
    Serve(2, {{{"blank", ""}, {"name", "B"}, {"int-n", "1"}}, {{"name", "B"}, {"int-n", "2"}}});
    // The key column names the object, and without one, as in sheet 2, the first filled column
    // does. Of two rows with the key B the later one wins. An unreadable number becomes null,
    // while empty columns and ignorefield1 are dropped.
    EXPECT_EQ(GenericParser(service).ParseSheetToString("book", 1),
              R"({"A":{"title-text":"5_ fa_ade","id":"A","n":7,"bad":null,"f":0.5,"yes":true,"no":false,"l":["a","b"],)"
              R"("g":[1.5,2.5],"m":[[1.5,2.5],[3.5]],"more":{"B":{"name":"B","n":2}}}})");
    EXPECT_EQ(peer.Requests().front().query, "alt=json");
}

TEST_F(Sheets, DatesAreDayFirstInLocalTime) {
    Serve(1, {{{"date-start", "02/01/2020 10:00:00"}}});
    const std::time_t start =
        GenericParser(service).ParseSheetToObject("book", 1)["02/01/2020 10:00:00"]["start"].AsInt64();
    // Turning the time back with localtime makes the check hold in any time zone. The month counts
    // from 0 and the year from 1900.
    const std::tm local = *std::localtime(&start);
    EXPECT_EQ(std::tuple(local.tm_year, local.tm_mon, local.tm_mday, local.tm_hour), std::tuple(120, 0, 2, 10));
}

TEST_F(Sheets, BadFeedsAndLinksAreErrors) {
    // Sheets 1 and 2 link to each other, which has to end in an error and not in endless fetching.
    // Sheet 3 links outside the book, and the paths checked below show that this link is not
    // followed. Sheet 6 is not served at all.
    Serve(1, {{{"calc-next", "book,2"}}});
    Serve(2, {{{"calc-back", "book,1"}}});
    Serve(3, {{{"calc-out", "../admin,1"}}});
    peer.Serve(Path(4), {"<html>"});
    peer.Serve(Path(5), {R"({"feed": 1})"});
    for (int sheet = 1; sheet <= 6; ++sheet)
        EXPECT_THROW(GenericParser(service).ParseSheetToObject("book", sheet), Error) << sheet;
    for (const auto& request : peer.Requests())
        EXPECT_THAT(request.path, testing::StartsWith("/feeds/list/book/"));
    EXPECT_THROW(GachaParser({Testing::HttpPeer::RefusingUrl("")}).ParseExcelToJsonString("book"), Error);
}

TEST_F(Sheets, AFeedThatNeverComesIsAnError) {
    peer.Serve(Path(1), {.body = "{}", .delaySeconds = 3});
    service.timeoutSeconds = 0.2f;
    EXPECT_THROW(GenericParser(service).ParseSheetToObject("book", 1), Error);
}

TEST_F(Sheets, PrizeSheetsBecomeADefinitionThatCanBeDrawn) {
    Serve(2, {{{"category", "coins"}, {"type", "RESOURCES"}, {"json", "gold"}}});
    Serve(1, {{{"roulettename", "box"},
               {"name", "small"},
               {"weight", "2"},
               {"forcetotal", ""},
               {"forcetotalcolumns", ""},
               {"prize1", "coins"},
               {"qty1", "1"},
               {"forceqty1", "5"},
               {"hightlight1", "Yes"},
               {"prize2", "empty"},
               {"prize3", "coins"}}});
    GachaController gacha;
    // The chests come from sheet 1 and the prize categories from sheet 2. One chest, one prize and
    // a fixed quantity leave nothing to chance, so no scripted rolls are needed; prize2 and prize3
    // have no quantity and add nothing.
    gacha.SetDefinition(GachaParser(service).ParseExcelGachasStd("book", 9));
    EXPECT_EQ(gacha.Launch("box"),
              R"([{"min":5,"max":5,"json":"gold","highlight":true,"value":5,"type":"RESOURCES"}])");
}

} // namespace
} // namespace Velkaro::Core

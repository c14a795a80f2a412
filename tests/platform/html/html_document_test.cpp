// Pages drawn by the HTML engine: what they show where, their links and anchors, and the bounds
// that keep a hostile page from stopping the program.
#include "platform/html/html_document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/html/bounded_page.h"

namespace qv::html {
namespace {

// The fixture pages are read from the html folder under QV_FIXTURES.
const std::string kFolder = QV_FIXTURES "/html";

// Loads the fixture page and lays it out at 400 by 300, the canvas size the paint tests draw at.
std::unique_ptr<Document> testPage() {
    auto d = Document::fromFile(kFolder + "/page.htm");
    EXPECT_NE(d, nullptr);
    d->layout(400, 300);
    return d;
}

// The share of pixels in r whose colour is near c.
double shareNear(const gfx::Canvas& canvas, gfx::Rect r, gfx::Colour c) {
    // A pixel counts as near when each of its red, green and blue parts lies within 39 of c's. For
    // example, 30 near pixels in a 10 by 10 rect give 0.3.
    int near = 0, all = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x, ++all) {
            const gfx::Colour p = canvas.pixel(x, y);
            near += std::abs(gfx::redOf(p) - gfx::redOf(c)) < 40 && std::abs(gfx::greenOf(p) - gfx::greenOf(c)) < 40 &&
                    std::abs(gfx::blueOf(p) - gfx::blueOf(c)) < 40;
        }
    // An empty rect gives 0 rather than dividing by zero.
    return all ? double(near) / all : 0;
}

TEST(HtmlAddress, LinksOfAPageResolveToLocalFilesPlacesOrTheWeb) {
    struct Case {
        const char* href;
        PageAddress expected;
    } cases[] = {
        {"other.htm", {PageAddress::kLocal, "/doc/other.htm", "", ""}},
        {"sub\\two%20words.htm#part", {PageAddress::kLocal, "/doc/sub/two words.htm", "part", ""}},
        {"/abs/page.htm?x=1", {PageAddress::kLocal, "/abs/page.htm", "", ""}},
        {"file:///abs/page.htm", {PageAddress::kLocal, "/abs/page.htm", "", ""}},
        {"#rules", {PageAddress::kInPage, "", "rules", ""}},
        {"http://www.example.invalid/a", {PageAddress::kWeb, "", "", "http://www.example.invalid/a"}},
        {"  mailto:support@example.invalid ", {PageAddress::kWeb, "", "", "mailto:support@example.invalid"}},
        {"javascript:alert(1)", {}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(resolveAddress(c.href, "/doc"), c.expected) << c.href;

    // localPathOf keeps a drive path as written, turns a file URL into a decoded path without its
    // fragment, and gives an empty string for a web address.
    EXPECT_EQ(localPathOf("C:\\Quarvelin\\Doc\\documentation.htm"), "C:\\Quarvelin\\Doc\\documentation.htm");
    EXPECT_EQ(localPathOf("file:///srv/doc/help%20me.htm#top"), "/srv/doc/help me.htm");
    EXPECT_EQ(localPathOf("https://www.example.invalid/ads.php"), "");
}

TEST(HtmlDocument, PaintsTextStylesAndPicturesWhereTheLayoutPutsThem) {
    auto d = testPage();
    EXPECT_EQ(d->title(), "Test Page");
    // A page taller than its view lets the later tests scroll and look for an anchor below it.
    EXPECT_GT(d->height(), 1000) << "the page is taller than its view";

    gfx::Canvas canvas(400, 300);
    gfx::DeviceContext dc(canvas);
    d->paint(dc, {0, 0}, {0, 0, 400, 300});
    // The heading in the linked style sheet's green, the picture stretched to 40 by 20.
    EXPECT_GT(shareNear(canvas, {0, 0, 150, 40}, gfx::rgb(0, 160, 0)), 0.05);
    // The picture fills 40 by 20 pixels from row 112, and there is no red right of column 41, so
    // it is stretched to exactly that width.
    EXPECT_GT(shareNear(canvas, {0, 112, 40, 132}, gfx::rgb(255, 0, 0)), 0.95);
    EXPECT_LT(shareNear(canvas, {41, 112, 80, 132}, gfx::rgb(255, 0, 0)), 0.01);
    // Links in the link colour.
    EXPECT_GT(shareNear(canvas, {0, 40, 100, 64}, gfx::rgb(0, 0, 238)), 0.05);
}

TEST(HtmlDocument, PaintsScrolledAndClippedIntoAnyPartOfTheCanvas) {
    auto d = testPage();
    gfx::Canvas canvas(300, 200, gfx::rgb(1, 2, 3));
    gfx::DeviceContext dc(canvas);
    // The origin shifts everything drawn by (10, 5), so the view at (20, 20) lands on the canvas
    // at (30, 25).
    dc.setOrigin({10, 5});
    // The page scrolled 112 rows up, into a view at (20, 20) of 100 by 50: the picture comes
    // first.
    d->paint(dc, {20, 20 - 112}, {20, 20, 120, 70});
    // With the page shifted 112 rows up, the picture at page row 112 sits at the view's top, on
    // canvas rows 25 to 45.
    EXPECT_GT(shareNear(canvas, {30, 25, 70, 45}, gfx::rgb(255, 0, 0)), 0.95);
    int outside = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            if (!gfx::Rect{30, 25, 130, 75}.contains(x, y)) outside += canvas.pixel(x, y) != gfx::rgb(1, 2, 3);
    EXPECT_EQ(outside, 0) << "nothing is drawn outside the clip";
}

TEST(HtmlDocument, FindsLinksByPointAndAnchorsByName) {
    auto d = testPage();
    // linkAt takes page coordinates and returns the href as written, not resolved.
    EXPECT_EQ(d->linkAt(10, 50), "other.htm#second");
    EXPECT_EQ(d->linkAt(10, 75), "http://www.example.invalid/page");
    EXPECT_EQ(d->linkAt(10, 100), "#bottom");
    // Only the link's text is a link, not the rest of its row.
    EXPECT_EQ(d->linkAt(300, 50), std::nullopt) << "beside the link's text";
    EXPECT_EQ(d->linkAt(10, 20), std::nullopt);
    // resolve joins a link to the folder the page was read from, and the fragment does not end up
    // in the path.
    EXPECT_EQ(d->resolve("other.htm#second").path, kFolder + "/other.htm");
    ASSERT_TRUE(d->anchorTop("bottom").has_value());
    EXPECT_GE(*d->anchorTop("bottom"), 1036);
    EXPECT_EQ(d->anchorTop("nowhere"), std::nullopt);
}

TEST(HtmlDocument, ReadsWindows1252AndUtf8AndMissingFiles) {
    // A lone 0xE9 byte is taken as Windows-1252 and kept. The UTF-8 pair C3 A9 becomes that same
    // byte, so titles come back in Windows-1252.
    EXPECT_EQ(Document::fromText("<title>Caf\xE9</title>", "")->title(), "Caf\xE9");
    EXPECT_EQ(Document::fromText("<title>Caf\xC3\xA9</title>", "")->title(), "Caf\xE9");
    // The length 18 is given so the string keeps its NUL byte, which the title then leaves out.
    EXPECT_EQ(Document::fromText(std::string("<title>A\0B</title>", 18), "")->title(), "AB");
    EXPECT_EQ(Document::fromFile(kFolder + "/missing.htm"), nullptr);
    // Nothing from the web is fetched: the picture has no size and draws nothing.
    auto d = Document::fromText("<img src=\"http://www.example.invalid/a.png\">", "");
    d->layout(100, 100);
    gfx::Canvas canvas(100, 100);
    gfx::DeviceContext dc(canvas);
    d->paint(dc, {0, 0}, {0, 0, 100, 100});
    // A share of exactly 1.0 means every pixel stayed white.
    EXPECT_EQ(shareNear(canvas, {0, 0, 100, 100}, gfx::rgb(255, 255, 255)), 1.0);
}

// List markers, one list a row of 30 pixels: each marker in the item's colour, in the 40 pixels
// left of the item's text (drawn white here, so only the marker shows) and on its line.
TEST(HtmlDocument, DrawsEachKindOfListMarkerLeftOfItsItem) {
    enum Shape { Disc, Circle, Square, Nothing, Number };
    const struct Case {
        const char* type;
        Shape shape;
    } cases[] = {{"disc", Disc}, {"circle", Circle}, {"square", Square}, {"none", Nothing}, {"decimal", Number}};
    const gfx::Colour white = gfx::rgb(255, 255, 255), item = gfx::rgb(0, 0, 128);
    // Margins are zero and each line is 30 pixels high, so list i fills rows 30i to 30i+29 and its
    // 40-pixel padding holds the marker.
    std::string page = "<body style=\"margin:0; font-size:20px; line-height:30px\">";
    for (const Case& c : cases)
        page += std::string("<ul style=\"margin:0; padding-left:40px; list-style-type:") + c.type +
                "\"><li style=\"color:#000080\"><span style=\"color:#FFFFFF\">Item</span></li></ul>";
    auto d = Document::fromText(page, "");
    d->layout(200, 150);
    gfx::Canvas canvas(200, 150);
    gfx::DeviceContext dc(canvas);
    d->paint(dc, {0, 0}, {0, 0, 200, 150});

    for (int i = 0; i < 5; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.type);
        const int top = i * 30;
        // It starts inverted, so the first drawn pixel sets all four edges through the min and max
        // below.
        gfx::Rect box{200, 150, 0, 0};  // around what is drawn on this row
        int drawn = 0, inItemColour = 0;
        for (int y = top; y < top + 30; ++y)
            for (int x = 0; x < 200; ++x) {
                const gfx::Colour p = canvas.pixel(x, y);
                if (p == white) continue;
                ++drawn;
                inItemColour += p == item;
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                       std::max(box.bottom, y + 1)};
            }
        if (c.shape == Nothing) {
            EXPECT_EQ(drawn, 0);
            continue;
        }
        ASSERT_GT(drawn, 0) << "the marker shows";
        EXPECT_LE(box.right, 40) << "left of the item's text";
        if (c.shape == Number) continue;  // "1.", text the engine lays out itself
        EXPECT_EQ(inItemColour, drawn) << "in the item's colour";
        const int w = int(box.width()), h = int(box.height());
        EXPECT_EQ(w, h);
        EXPECT_GE(w, 5) << "big enough to read at the font's size";
        EXPECT_NEAR((box.top + box.bottom) / 2.0, top + 15, 4) << "on the middle of its line";
        // The centre and top-left corner tell the shapes apart. A disc fills its centre but not
        // its corner, and a ring leaves both empty but draws the middle of its top edge.
        const bool centre = canvas.pixel((box.left + box.right) / 2, (box.top + box.bottom) / 2) == item;
        const bool corner = canvas.pixel(box.left, box.top) == item;
        switch (c.shape) {
            case Disc:
                EXPECT_TRUE(centre && !corner) << "a filled round dot";
                break;
            case Circle:
                EXPECT_TRUE(!centre && !corner) << "a ring";
                EXPECT_EQ(canvas.pixel((box.left + box.right) / 2, box.top), item);
                break;
            case Square:
                // A square fills every pixel of its box.
                EXPECT_EQ(drawn, w * h) << "a filled square";
                break;
            default:
                break;
        }
    }
}

// Nesting that would make the engine work for minutes is cut before it sees the page; the rest
// of the page stays.
TEST(BoundedPage, DeepNestingTablesInTablesAndScriptsAreLeftOut) {
    // Counts occurrences by searching again one past each hit, so overlapping ones count too.
    auto count = [](const std::string& s, const std::string& what) {
        int n = 0;
        for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
        return n;
    };
    std::string tables;
    // Thirty tables, each opened with a row and a cell and never closed.
    for (int i = 0; i < 30; ++i) tables += "<table><tr><td>";
    EXPECT_EQ(count(boundedPage(tables + "deep"), "<table"), kMaxTableNesting);

    std::string divs;
    // Five thousand divs, far beyond kMaxNesting.
    for (int i = 0; i < 5000; ++i) divs += "<div>";
    const std::string bounded = boundedPage(divs + "x");
    EXPECT_EQ(count(bounded, "<div"), kMaxNesting - 2) << "html and body count too";

    const std::string page = boundedPage("<p class=\"a&quot;\">one &amp; <b>two</b></p><script>alert(1)</script>"
                                         "<!-- note --><style>p > b { color: red }</style>");
    // Attributes, entities and nested tags come out exactly as written.
    EXPECT_NE(page.find("<p class=\"a&quot;\">one &amp; <b>two</b></p>"), std::string::npos) << page;
    // The script and the comment are dropped whole, content included.
    EXPECT_EQ(page.find("alert"), std::string::npos);
    EXPECT_EQ(page.find("note"), std::string::npos);
    EXPECT_NE(page.find("p > b { color: red }"), std::string::npos) << "style sheets stay as written";

    // A page of 30 tables inside one another is laid out at once.
    auto d = Document::fromText(tables + "deep", "");
    // The unbounded tables go straight to fromText, and layout must finish with a positive result.
    EXPECT_GT(d->layout(400, 300), 0);
}

}  // namespace
}  // namespace qv::html

#pragma once
// A printable document as plain data: a title and a list of blocks (headings, paragraphs,
// key/value tables, tables, pictures) that graph/ReportPages lays out onto A4 pages. The texts
// are finished, in the user's language and with the user's decimal separator; pictures are
// drawn by painters the caller hands to the layout with the document. No Qt: frontend/ builds
// documents without it, for the windows and the command line alike.

#include <string>
#include <vector>

namespace ferolka {

enum class ReportBlockKind { Heading, Paragraph, KeyValues, Table, Picture };

// A row of a key/value table: the label, the value as shown and its unit ("" for none).
struct ReportRow {
    std::string Label;
    std::string Value;
    std::string Unit;
};

struct ReportBlock {
    ReportBlockKind Kind = ReportBlockKind::Paragraph;
    std::string Text;                            // heading, paragraph, the picture's caption
    std::vector<ReportRow> Rows;                 // KeyValues
    int Columns = 1;                             // KeyValues: side by side, filled down first
    std::vector<std::vector<std::string>> Cells; // Table: the first row is the header
    int Picture = -1;                            // Picture: index of the painter that draws it
    double PictureAspect = 0.6;                  // Picture: height / width
};

struct ReportDocument {
    std::string Title;       // the PDF's title
    std::string PageNumbers; // the footer of each page, "%1" the page and "%2" the page count
    std::vector<ReportBlock> Blocks;

    void AddHeading(std::string text) { Add(ReportBlockKind::Heading).Text = std::move(text); }
    void AddParagraph(std::string text) { Add(ReportBlockKind::Paragraph).Text = std::move(text); }
    void AddKeyValues(std::vector<ReportRow> rows, int columns = 1) {
        ReportBlock& block = Add(ReportBlockKind::KeyValues);
        block.Rows = std::move(rows);
        block.Columns = columns;
    }
    void AddTable(std::vector<std::vector<std::string>> cells) {
        Add(ReportBlockKind::Table).Cells = std::move(cells);
    }
    void AddPicture(int picture, double aspect, std::string caption) {
        ReportBlock& block = Add(ReportBlockKind::Picture);
        block.Text = std::move(caption);
        block.Picture = picture;
        block.PictureAspect = aspect;
    }

  private:
    ReportBlock& Add(ReportBlockKind kind) {
        Blocks.emplace_back().Kind = kind;
        return Blocks.back();
    }
};

} // namespace ferolka

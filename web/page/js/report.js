// The printed report ("Tisk…"): the document the desktop prints for the notebook, from the core
// ("report-document"), laid out in a section only the print shows (print.css): its headings,
// paragraphs, tables and pictures, the pictures drawn by the page's chart from the core's series.
"use strict";

const Report = {
    colours: ["#ff0000", "#0000c0", "#008000", "#a000a0"],

    // Lays the notebook's report out for the print; false when the core refuses it.
    async prepare(notebook) {
        const document_ = await Page.call("report-document", {notebook});
        if (!document_) return false;
        await this.layOut(document_);
        return true;
    },

    // Lays a document of the core out for the print (the range card's too).
    async layOut(document_) {
        let section = document.getElementById("print-report");
        if (!section) {
            section = Page.make("section", {id: "print-report", class: "print-only"});
            document.body.append(section);
        }
        const charts = [];
        this.fill(section, document_, charts);
        this.numberPages(document_.pageNumbers);
        await Promise.all(charts);
    },

    // The document's blocks into element (the print's section, or a view showing it); charts: the
    // pictures' drawings under way.
    fill(element, document_, charts) {
        element.replaceChildren();
        document_.blocks.forEach((block, i) => {
            if (block.kind === "heading") element.append(Page.make(i === 0 ? "h1" : "h2", {text: block.text}));
            else if (block.kind === "paragraph") element.append(Page.make("p", {text: block.text}));
            else if (block.kind === "keyValues") element.append(this.keyValues(block));
            else if (block.kind === "table") element.append(Page.table(block.cells, {class: "report-table"}, {numbers: true}));
            else if (block.kind === "picture") element.append(this.picture(block, document_.pictures[block.picture], charts));
        });
    },

    // The footer of each page, as the desktop's: "%1" the page, "%2" the page count.
    numberPages(footer) {
        const quoted = (text) => JSON.stringify(text);
        const parts = footer.split(/(%1|%2)/).filter((part) => part)
            .map((part) => (part === "%1" ? "counter(page)" : part === "%2" ? "counter(pages)" : quoted(part)));
        let style = document.getElementById("print-page-numbers");
        if (!style) {
            style = Page.make("style", {id: "print-page-numbers", media: "print"});
            document.head.append(style);
        }
        style.textContent = parts.length ? "@page { @bottom-center { content: " + parts.join(" ") + "; font-size: 9pt; } }" : "";
    },

    // Label, value and unit, in block.columns side by side, filled down first.
    keyValues(block) {
        const columns = Math.max(1, block.columns);
        const perColumn = Math.ceil(block.rows.length / columns);
        const box = Page.make("div", {class: "report-key-values"});
        for (let c = 0; c < columns; ++c) {
            const table = Page.make("table");
            for (const row of block.rows.slice(c * perColumn, (c + 1) * perColumn))
                table.append(Page.make("tr", {}, Page.make("th", {scope: "row", text: row.label}),
                                       Page.make("td", {class: "number", text: row.value}),
                                       Page.make("td", {text: row.unit})));
            box.append(table);
        }
        return box;
    },

    picture(block, picture, charts) {
        const width = 680;
        const canvas = Page.make("canvas", {width, height: Math.round(width * block.aspect)});
        const chart = new Chart(canvas, {label: block.text || picture.title || picture.yTitle});
        const lines = picture.lines.filter((line) => line.x.length)
            .map((line, i) => ({x: line.x, y: line.y, colour: this.colours[i % this.colours.length]}));
        charts.push(chart.setSeries(lines, {x: picture.xTitle}));
        const figure = Page.make("figure", {}, canvas);
        const caption = [picture.title, block.text].filter((text) => text).join(" – ");
        if (picture.yTitle) figure.prepend(Page.make("div", {class: "axis-title", text: picture.yTitle}));
        if (caption) figure.append(Page.make("figcaption", {text: caption}));
        for (const note of picture.notes || []) figure.append(Page.make("p", {class: "note", text: note}));
        return figure;
    },
};

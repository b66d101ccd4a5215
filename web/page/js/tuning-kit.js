// What the comparison, spread and ladder views share: texts without the desktop's accelerator
// marks, the core's tables as HTML tables, and a chart that draws bars and marks besides lines.
"use strict";

const TuningKit = {
    // The window's text without its "&" (the desktop's keyboard accelerator).
    plain(text) {
        return text.replace(/&(?!&)/, "");
    },

    // A table of the core's texts: header row, then rows; first column left, the others right.
    table(header, rows, label) {
        const head = Page.make("tr", {}, ...header.map((text) => Page.make("th", {scope: "col", text})));
        const body = rows.map((row) => Page.make("tr", {}, ...row.map((text, i) =>
            i === 0 ? Page.make("th", {scope: "row", text}) : Page.make("td", {text}))));
        return Page.make("table", {class: "cells", "aria-label": label},
                         Page.make("thead", {}, head), Page.make("tbody", {}, ...body));
    },

    // A select of items with the chosen index, calling onChange(index).
    select(id, items, chosen, onChange) {
        const select = Page.make("select", {id});
        items.forEach((item, i) => select.append(Page.make("option", {value: String(i), text: item.replace(/\s+/g, " ")})));
        select.value = String(chosen);
        select.addEventListener("change", () => onChange(Number(select.value)));
        return select;
    },

    // A label and its control, one row of a form.
    row(id, text, control) {
        return Page.make("div", {class: "form-row"}, Page.make("label", {for: id, text}), control);
    },
};

// Lines as Chart draws them, and instead of a line bars ({bars: {from, width, counts}}) or marks
// with a bar of ± deviation ({marks: true, deviations: [...]}); such a series' x and y give only
// the range it covers.
class TuningChart extends Chart {
    // Marks at the ends of the range stand a little inside the frame, their bars whole.
    async setSeries(series, titles = {}) {
        await super.setSeries(series, titles);
        if (!this.full || !series.some((line) => line.marks)) return;
        const f = this.full, dx = (f.x1 - f.x0) * 0.05 || 1, dy = (f.y1 - f.y0) * 0.05 || 1;
        this.full = {x0: f.x0 - dx, x1: f.x1 + dx, y0: f.y0 - dy, y1: f.y1 + dy};
        await this.setView(this.full);
    }

    draw(frame) {
        const all = this.series;
        this.series = all.filter((line) => !line.bars && !line.marks);
        super.draw(frame);
        this.series = all;
        if (!this.view) return;
        const context = this.canvas.getContext("2d");
        const b = this.box();
        context.save();
        context.beginPath();
        context.rect(b.left, b.top, b.width, b.height);
        context.clip();
        for (const line of this.series) {
            context.fillStyle = line.colour;
            if (line.bars) {
                const {from, width, counts} = line.bars;
                context.globalAlpha = 0.35;
                counts.forEach((count, i) => {
                    const [x0, y0] = this.toPixel(from + i * width, count);
                    const [x1, y1] = this.toPixel(from + (i + 1) * width, 0);
                    context.fillRect(x0, y0, x1 - x0, y1 - y0);
                });
                context.globalAlpha = 1;
                context.strokeStyle = line.colour;
                context.lineWidth = 1;
                counts.forEach((count, i) => {
                    const [x0, y0] = this.toPixel(from + i * width, count);
                    const [x1, y1] = this.toPixel(from + (i + 1) * width, 0);
                    context.strokeRect(x0, y0, x1 - x0, y1 - y0);
                });
            }
            if (line.marks) {
                line.x.forEach((x, i) => {
                    const [px, py] = this.toPixel(x, line.y[i]);
                    const deviation = line.deviations ? line.deviations[i] : 0;
                    const [, top] = this.toPixel(x, line.y[i] + deviation);
                    const [, bottom] = this.toPixel(x, line.y[i] - deviation);
                    context.fillRect(px - 0.75, top, 1.5, bottom - top);
                    context.fillRect(px - 5, top - 0.75, 10, 1.5);
                    context.fillRect(px - 5, bottom - 0.75, 10, 1.5);
                    context.beginPath();
                    context.arc(px, py, 4, 0, 2 * Math.PI);
                    context.fill();
                });
            }
        }
        context.restore();
    }
}

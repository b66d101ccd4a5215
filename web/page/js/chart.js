// A chart drawn on a canvas from the core's series and the chart kit's ticks: lines over x and y,
// zoom by dragging a frame, the point's coordinates on a click, the whole again on a double click.
// The ticks and their labels come from the core ("ticks"); the chart only maps them to pixels.
// A null y is a gap in its line (a shot without a result). Decorations: a level line (a limit, a
// target) with its label and a vertical dashed marker. Instead of a line, a series may be bars
// ({bars: {from, width, counts}}) or marks ({marks: true}, with a bar of ± deviation where it has
// deviations: [...]; joined: the line between them too); such a series' x and y give the range.
"use strict";

class Chart {
    // options: {label: accessible name, onReadout(x, y, view)}.
    constructor(canvas, options = {}) {
        this.canvas = canvas;
        this.options = options;
        this.series = [];
        this.full = null;
        this.view = null;
        this.margin = {left: 72, right: 16, top: 12, bottom: 40};
        canvas.setAttribute("role", "img");
        if (options.label) canvas.setAttribute("aria-label", options.label);
        canvas.tabIndex = 0;
        this.listen();
    }

    // series: [{x: [...], y: [...], colour}]; titles: {x, y}; the view covers them all, or is
    // decorations.full ({x0, x1, y0, y1}) when the core gives the ranges; decorations:
    // {level: {y, text, colour, inView}, marker: x, full, padding} (inView: the view takes the
    // level in; padding: {x: [share, least], y: [share, least]} of the range added at each end,
    // so that marks at the ends stand inside the frame).
    async setSeries(series, titles = {}, decorations = {}) {
        this.series = series;
        this.titles = titles;
        this.decorations = decorations;
        let xs = [], ys = [];
        for (const line of series) {
            const known = line.y.filter((y) => y !== null);
            if (line.deviations) known.push(...line.y.flatMap((y, i) => [y - line.deviations[i], y + line.deviations[i]]));
            xs = xs.concat([Math.min(...line.x), Math.max(...line.x)]);
            if (known.length) ys = ys.concat([Math.min(...known), Math.max(...known)]);
        }
        if (!ys.length) ys = [0, 1];
        if (decorations.level && decorations.level.inView) ys.push(decorations.level.y);
        this.full = decorations.full || (series.length ? {x0: Math.min(...xs), x1: Math.max(...xs), y0: Math.min(...ys), y1: Math.max(...ys)} : null);
        const pad = decorations.padding;
        if (this.full && pad) {
            const f = this.full;
            const by = ([share, least], low, high) => Math.max((high - low) * share, least) || 1;
            const dx = by(pad.x, f.x0, f.x1), dy = by(pad.y, f.y0, f.y1);
            this.full = {x0: f.x0 - dx, x1: f.x1 + dx, y0: f.y0 - dy, y1: f.y1 + dy};
        }
        await this.setView(this.full);
    }

    async setView(view) {
        this.view = view;
        if (view) {
            const [x, y] = await Promise.all([Core.call("ticks", {low: view.x0, high: view.x1}),
                                              Core.call("ticks", {low: view.y0, high: view.y1})]);
            this.ticks = {x, y};
        }
        this.draw();
    }

    box() {
        const m = this.margin;
        return {left: m.left, top: m.top, width: this.canvas.width - m.left - m.right,
                height: this.canvas.height - m.top - m.bottom};
    }

    toPixel(x, y) {
        const b = this.box(), v = this.view;
        const sx = v.x1 > v.x0 ? (x - v.x0) / (v.x1 - v.x0) : 0.5;
        const sy = v.y1 > v.y0 ? (y - v.y0) / (v.y1 - v.y0) : 0.5;
        return [b.left + sx * b.width, b.top + (1 - sy) * b.height];
    }

    fromPixel(px, py) {
        const b = this.box(), v = this.view;
        return [v.x0 + (px - b.left) / b.width * (v.x1 - v.x0), v.y0 + (1 - (py - b.top) / b.height) * (v.y1 - v.y0)];
    }

    draw(frame) {
        const context = this.canvas.getContext("2d");
        const b = this.box();
        context.clearRect(0, 0, this.canvas.width, this.canvas.height);
        context.fillStyle = "#fff";
        context.fillRect(0, 0, this.canvas.width, this.canvas.height);
        context.strokeStyle = "#000";
        context.strokeRect(b.left, b.top, b.width, b.height);
        if (!this.view) return;
        context.font = "12px sans-serif";
        context.fillStyle = "#000";
        context.textAlign = "center";
        this.ticks.x.ticks.forEach((tick, i) => {
            const [px] = this.toPixel(tick, this.view.y0);
            if (px < b.left - 0.5 || px > b.left + b.width + 0.5) return;
            context.fillRect(px, b.top + b.height, 1, 4);
            context.fillText(this.ticks.x.labels[i], px, b.top + b.height + 16);
        });
        context.textAlign = "right";
        this.ticks.y.ticks.forEach((tick, i) => {
            const [, py] = this.toPixel(this.view.x0, tick);
            if (py < b.top - 0.5 || py > b.top + b.height + 0.5) return;
            context.fillRect(b.left - 4, py, 4, 1);
            context.fillText(this.ticks.y.labels[i], b.left - 6, py + 4);
        });
        if (this.titles.x) {
            context.textAlign = "center";
            context.fillText(this.titles.x, b.left + b.width / 2, this.canvas.height - 6);
        }
        if (this.titles.y) {
            context.save();
            context.translate(14, b.top + b.height / 2);
            context.rotate(-Math.PI / 2);
            context.textAlign = "center";
            context.fillText(this.titles.y, 0, 0);
            context.restore();
        }
        context.save();
        context.beginPath();
        context.rect(b.left, b.top, b.width, b.height);
        context.clip();
        for (const line of this.series.filter((series) => !series.bars && (!series.marks || series.joined))) {
            context.strokeStyle = line.colour;
            context.lineWidth = 1.5;
            context.beginPath();
            let gap = true;
            line.x.forEach((x, i) => {
                if (line.y[i] === null) {
                    gap = true;
                    return;
                }
                const [px, py] = this.toPixel(x, line.y[i]);
                if (gap) context.moveTo(px, py);
                else context.lineTo(px, py);
                gap = false;
            });
            context.stroke();
        }
        for (const line of this.series) {
            context.fillStyle = context.strokeStyle = line.colour;
            if (line.bars) this.drawBars(context, line.bars);
            if (line.marks) this.drawMarks(context, line);
        }
        this.drawDecorations(context, b);
        if (frame) {
            context.strokeStyle = "#000";
            context.setLineDash([4, 3]);
            context.strokeRect(frame.x, frame.y, frame.w, frame.h);
        }
        context.restore();
    }

    drawBars(context, {from, width, counts}) {
        context.lineWidth = 1;
        for (const [alpha, paint] of [[0.35, "fillRect"], [1, "strokeRect"]]) {
            context.globalAlpha = alpha;
            counts.forEach((count, i) => {
                const [x0, y0] = this.toPixel(from + i * width, count);
                const [x1, y1] = this.toPixel(from + (i + 1) * width, 0);
                context[paint](x0, y0, x1 - x0, y1 - y0);
            });
        }
    }

    drawMarks(context, line) {
        line.x.forEach((x, i) => {
            if (line.y[i] === null) return;
            const [px, py] = this.toPixel(x, line.y[i]);
            if (line.deviations) {
                const deviation = line.deviations[i];
                const [, top] = this.toPixel(x, line.y[i] + deviation);
                const [, bottom] = this.toPixel(x, line.y[i] - deviation);
                context.fillRect(px - 0.75, top, 1.5, bottom - top);
                context.fillRect(px - 5, top - 0.75, 10, 1.5);
                context.fillRect(px - 5, bottom - 0.75, 10, 1.5);
            }
            context.beginPath();
            context.arc(px, py, line.joined ? 3.5 : 4, 0, 2 * Math.PI); // joined: the line shows between
            context.fill();
        });
    }

    drawDecorations(context, b) {
        const {level, marker} = this.decorations || {};
        context.lineWidth = 1.5;
        if (marker !== undefined && marker !== null) {
            const [px] = this.toPixel(marker, this.view.y0);
            context.strokeStyle = "#005ac8";
            context.setLineDash([6, 4]);
            context.beginPath();
            context.moveTo(px, b.top);
            context.lineTo(px, b.top + b.height);
            context.stroke();
        }
        if (level) {
            const [, py] = this.toPixel(this.view.x0, level.y);
            context.strokeStyle = context.fillStyle = level.colour;
            context.setLineDash([8, 3, 2, 3]);
            context.beginPath();
            context.moveTo(b.left, py);
            context.lineTo(b.left + b.width, py);
            context.stroke();
            context.textAlign = "right";
            context.fillText(level.text, b.left + b.width - 4, py - 16 >= b.top ? py - 4 : py + 14);
        }
        context.setLineDash([]);
    }

    listen() {
        let start = null;
        const at = (event) => {
            const rect = this.canvas.getBoundingClientRect();
            return [(event.clientX - rect.left) * this.canvas.width / rect.width,
                    (event.clientY - rect.top) * this.canvas.height / rect.height];
        };
        this.canvas.addEventListener("mousedown", (event) => {
            if (this.view) start = at(event);
        });
        this.canvas.addEventListener("mousemove", (event) => {
            if (!start) return;
            const [x, y] = at(event);
            this.draw({x: Math.min(x, start[0]), y: Math.min(y, start[1]), w: Math.abs(x - start[0]), h: Math.abs(y - start[1])});
        });
        this.canvas.addEventListener("mouseup", (event) => {
            if (!start) return;
            const [x, y] = at(event);
            const from = start;
            start = null;
            if (Math.abs(x - from[0]) < 4 || Math.abs(y - from[1]) < 4) {
                const [vx, vy] = this.fromPixel(x, y);
                if (this.options.onReadout) this.options.onReadout(vx, vy, this.view);
                this.draw();
                return;
            }
            const [ax, ay] = this.fromPixel(from[0], from[1]);
            const [bx, by] = this.fromPixel(x, y);
            this.setView({x0: Math.min(ax, bx), x1: Math.max(ax, bx), y0: Math.min(ay, by), y1: Math.max(ay, by)});
        });
        this.canvas.addEventListener("dblclick", () => this.setView(this.full));
        this.canvas.addEventListener("keydown", (event) => {
            if (event.key === "Escape" || event.key === "Home") this.setView(this.full);
        });
    }
}

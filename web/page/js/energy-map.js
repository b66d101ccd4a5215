// The map of muzzle energy over two inputs, drawn on a canvas as the desktop draws it
// (graph/EnergyMapPicture.cpp): the cells in the core's colours with their energies where they
// fit, the limit's contour, the round ticks of both inputs, the colour scale and the legend. Every
// number, text and colour comes from the core ("sweep" over two inputs); the map only lays out.
"use strict";

const EnergyMap = {
    left: 104, top: 64, scaleGap: 22, barWidth: 22, scaleWidth: 114, below: 60, lineHeight: 20,

    // Where the cells lie on a canvas of width × height with legendRows lines of legend.
    area(width, height, legendRows) {
        return {left: this.left, top: this.top, width: Math.max(40, width - this.left - this.scaleWidth),
                height: Math.max(40, height - this.top - this.below - legendRows * this.lineHeight - 10)};
    },

    // The cell (an index into map.cells) at a point of the canvas, or null.
    cellAt(canvas, map, x, y) {
        const a = this.area(canvas.width, canvas.height, map.legend.length);
        if (x < a.left || x > a.left + a.width || y < a.top || y > a.top + a.height) return null;
        const i = Math.min(map.columns - 1, Math.floor((x - a.left) / a.width * map.columns));
        const j = Math.min(map.rows - 1, Math.floor((a.top + a.height - y) / a.height * map.rows));
        return i * map.rows + j;
    },

    draw(canvas, map, picked) {
        const c = canvas.getContext("2d");
        const a = this.area(canvas.width, canvas.height, map.legend.length);
        const w = a.width / map.columns, h = a.height / map.rows;
        const bottom = a.top + a.height;
        c.fillStyle = "#fff";
        c.fillRect(0, 0, canvas.width, canvas.height);
        c.fillStyle = "#000";
        c.font = "bold 14px sans-serif";
        c.textAlign = "center";
        c.fillText(map.title, canvas.width / 2, 22);
        const cell = (i, j) => ({x: a.left + i * w, y: bottom - (j + 1) * h});
        c.font = "12px sans-serif";
        c.textBaseline = "middle";
        const write = w >= 46 && h >= 18;
        map.cells.forEach((shot, index) => {
            const at = cell(Math.floor(index / map.rows), index % map.rows);
            c.fillStyle = shot.fill;
            c.fillRect(Math.round(at.x), Math.round(at.y), Math.round(at.x + w) - Math.round(at.x), Math.round(at.y + h) - Math.round(at.y));
            if (!write) return;
            c.fillStyle = shot.ink;
            c.fillText(shot.text, at.x + w / 2, at.y + h / 2);
        });
        c.save();
        c.beginPath();
        c.rect(a.left, a.top, a.width, a.height);
        c.clip();
        c.strokeStyle = map.contourColour;
        c.lineWidth = 3;
        c.lineCap = "round";
        const point = (x, y) => [a.left + (x + 0.5) * w, bottom - (y + 0.5) * h];
        for (const [x0, y0, x1, y1] of map.contour) {
            c.beginPath();
            c.moveTo(...point(x0, y0));
            c.lineTo(...point(x1, y1));
            c.stroke();
        }
        if (picked !== null && picked !== undefined) {
            const at = cell(Math.floor(picked / map.rows), picked % map.rows);
            c.lineWidth = 2;
            c.strokeStyle = "#fff";
            c.strokeRect(at.x + 2, at.y + 2, w - 4, h - 4);
            c.lineWidth = 1;
            c.strokeStyle = "#000";
            c.strokeRect(at.x + 0.5, at.y + 0.5, w - 1, h - 1);
        }
        c.restore();
        c.lineWidth = 1;
        c.strokeStyle = c.fillStyle = "#000";
        c.strokeRect(a.left, a.top, a.width, a.height);

        c.font = "13px sans-serif";
        c.textBaseline = "top";
        map.xTicks.at.forEach((at, k) => {
            const px = Math.round(a.left + (at + 0.5) * w);
            c.fillRect(px, bottom, 1, 5);
            c.fillText(map.xTicks.labels[k], px, bottom + 7);
        });
        c.textAlign = "right";
        c.textBaseline = "middle";
        map.yTicks.at.forEach((at, k) => {
            const py = Math.round(bottom - (at + 0.5) * h);
            c.fillRect(a.left - 5, py, 5, 1);
            c.fillText(map.yTicks.labels[k], a.left - 8, py);
        });
        c.textAlign = "center";
        c.fillText(map.xTitle, a.left + a.width / 2, bottom + 39);
        c.save();
        c.translate(25, a.top + a.height / 2);
        c.rotate(-Math.PI / 2);
        c.fillText(map.yTitle, 0, 0);
        c.restore();

        // The colour scale, its round energies and the limit on it.
        const barLeft = a.left + a.width + this.scaleGap;
        const shades = map.scale.colours;
        shades.forEach((colour, k) => {
            c.fillStyle = colour;
            const y0 = a.top + k * a.height / shades.length;
            c.fillRect(barLeft, Math.floor(y0), this.barWidth, Math.ceil(a.height / shades.length) + 1);
        });
        c.strokeStyle = c.fillStyle = "#000";
        c.strokeRect(barLeft, a.top, this.barWidth, a.height);
        c.textAlign = "left";
        if (map.scale.ticks) {
            map.scale.ticks.at.forEach((share, k) => {
                const y = Math.round(bottom - share * a.height);
                c.fillRect(barLeft + this.barWidth, y, 5, 1);
                c.fillText(map.scale.ticks.labels[k], barLeft + this.barWidth + 8, y);
            });
        }
        if (map.scale.limit !== null) {
            const y = Math.round(bottom - map.scale.limit * a.height);
            c.strokeStyle = map.contourColour;
            c.lineWidth = 3;
            c.beginPath();
            c.moveTo(barLeft - 3, y);
            c.lineTo(barLeft + this.barWidth + 3, y);
            c.stroke();
        }
        c.fillStyle = "#000";
        c.font = "bold 13px sans-serif";
        c.fillText(map.scale.title, barLeft - 10, a.top - 14);

        // The legend, an entry a line.
        c.font = "13px sans-serif";
        map.legend.forEach((entry, k) => {
            const y = bottom + this.below + k * this.lineHeight;
            if (entry.fill) {
                c.fillStyle = entry.fill;
                c.fillRect(a.left, y - 7, 14, 14);
                c.strokeStyle = "#000";
                c.lineWidth = 1;
                c.strokeRect(a.left + 0.5, y - 6.5, 13, 13);
            } else {
                c.strokeStyle = entry.line;
                c.lineWidth = 3;
                c.beginPath();
                c.moveTo(a.left, y);
                c.lineTo(a.left + 26, y);
                c.stroke();
            }
            c.fillStyle = "#000";
            c.fillText(entry.text, a.left + (entry.fill ? 20 : 34), y);
        });
        c.textBaseline = "alphabetic";
    },
};
